// The program store_kill.sh kills: `write DIR` stores batches of values (ints, floats and long
// texts) into the save-key store in DIR, each batch flushed together with the number that names
// it, until it is killed; `check DIR` opens the store again and reports what survived.
//
// check prints one line "batch B wrong W early E aside A" and exits 0 when the store opened
// without being set aside (A = 0), every value of batches 0..B reads back exactly (W = 0) and
// nothing of batch B+1 was committed without its number (E = 0); else it exits 1. It then
// writes and flushes one more value, as a game resuming after the kill would.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/KeyStore.h"

namespace {

namespace fs = std::filesystem;
using rs::KeyStore;

constexpr int kKeysPerBatch = 40;

std::string batchKey(int batch, int item) { return "k" + std::to_string(batch) + "_" + std::to_string(item); }

// What the writer stores for item `item` of batch `batch`: a third each of ints, floats and texts.
KeyStore::Value batchValue(int batch, int item) {
    switch (item % 3) {
        case 0: return batch * 1000 + item;
        case 1: return static_cast<float>(batch) + static_cast<float>(item) / 7.0f;
        default: return "batch " + std::to_string(batch) + " item " + std::to_string(item) + " ⛽🚗\n" +
                        std::string(static_cast<std::size_t>(1500 + item * 25), static_cast<char>('a' + item % 26));
    }
}

std::string latestText(int batch) { return "latest batch " + std::to_string(batch); }

int write(const fs::path& dir) {
    auto store = KeyStore::open(dir);
    if (store->path().empty()) return 2;
    int batch = 0;
    if (auto last = store->peek("batch")) batch = std::get<int>(*last) + 1;
    for (;; ++batch) {
        for (int item = 0; item < kKeysPerBatch; ++item) {
            const KeyStore::Value value = batchValue(batch, item);
            if (const int* i = std::get_if<int>(&value)) store->setInt(batchKey(batch, item), *i);
            if (const float* f = std::get_if<float>(&value)) store->setFloat(batchKey(batch, item), *f);
            if (const auto* t = std::get_if<std::string>(&value)) store->setText(batchKey(batch, item), *t);
        }
        store->setText("latest", latestText(batch));
        store->setInt("batch", batch);
        if (!store->flush()) return 3;
    }
}

int check(const fs::path& dir) {
    auto store = KeyStore::open(dir);
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        aside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    const auto recorded = store->peek("batch");
    const int batch = recorded ? std::get<int>(*recorded) : -1;
    int wrong = 0;
    if (batch >= 0 && store->getText("latest") != latestText(batch)) ++wrong;
    for (int n = 0; n <= batch; ++n)
        for (int item = 0; item < kKeysPerBatch; ++item) {
            const auto value = store->peek(batchKey(n, item));
            if (!value || *value != batchValue(n, item)) ++wrong;
        }
    // The batch after the recorded one shares no part of its transaction with it.
    int early = 0;
    for (int item = 0; item < kKeysPerBatch; ++item) early += store->peek(batchKey(batch + 1, item)).has_value();
    std::printf("batch %d wrong %d early %d aside %d\n", batch, wrong, early, aside);
    store->setInt("after the kill", 1);
    const bool flushed = store->flush();
    return wrong == 0 && early == 0 && aside == 0 && flushed && !store->path().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "write") != 0 && std::strcmp(argv[1], "check") != 0)) {
        std::fprintf(stderr, "usage: store_kill_writer write|check DIR\n");
        return 2;
    }
    rs::log::setConsoleEnabled(false);
    return std::strcmp(argv[1], "write") == 0 ? write(argv[2]) : check(argv[2]);
}
