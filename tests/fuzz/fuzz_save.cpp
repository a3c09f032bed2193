// The save file: any bytes in save.db either load or are moved aside with a fresh store in
// their place. Either way the store then takes a write, and the next start reads it back from
// a file it does not move aside again.
#include "engine/platform/KeyStore.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rs::fuzz::quietLog();
    const fs::path dir = rs::fuzz::scratch() / "save";
    fs::remove_all(dir);
    rs::fuzz::writeFile(dir / "save.db", rs::fuzz::asText(data, size));

    auto store = rs::KeyStore::open(dir);
    FUZZ_CHECK(store != nullptr);
    const bool movedAside = fs::exists(dir / "save.db.corrupt-1");
    if (movedAside) FUZZ_CHECK(!store->peek("MoneyPara"));  // a fresh store holds nothing
    store->peek("MoneyPara");
    store->getText("Language");
    store->setInt("FuzzProbe", 12345);
    store->setText("FuzzText", "yağmur");
    FUZZ_CHECK(store->flush());
    store.reset();

    auto again = rs::KeyStore::open(dir);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(!fs::exists(dir / (movedAside ? "save.db.corrupt-2" : "save.db.corrupt-1")));
    FUZZ_CHECK(again->getInt("FuzzProbe") == 12345);
    FUZZ_CHECK(again->getText("FuzzText") == "yağmur");
    return 0;
}
