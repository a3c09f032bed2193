// The request panel's words in the saved language and the random request line.
#include "game/market/MusteriTextRandom.h"

#include "engine/core/Random.h"
#include "engine/platform/KeyStore.h"
#include "game/market/MusteriTexts.h"

namespace game {

// Fills a request panel from text tables indexed by the saved language, keeps that language's
// request lines and shows one at random. The language is read only here, so a later change does
// not reach a panel already filled. YeniMusteriMesaji can draw again at any time after this has
// run.
void MusteriTextRandom::onFirstFrame() {
    const int language = UiLanguage(store().getInt(kLanguageKey, 0));
    // The name is both the warning's key and part of its text, so each missing label is reported
    // separately.
    auto write = [this, language](const rs::Link<rs::Label>& label, const LanguageTexts& texts, const char* name) {
        if (rs::Label* l = label.get())
            l->text = texts[static_cast<std::size_t>(language)];
        else
            warnOnce(name, std::string("MusteriTextRandom: ") + name + " yok");
    };
    write(MusteriYazi, kMusteriHeaderTexts, "MusteriYazi");
    write(MusteriNoYazi, kMusteriNoTexts, "MusteriNoYazi");
    write(MusteriYesYazi, kMusteriYesTexts, "MusteriYesYazi");
    const RequestLines& lines = kMusteriRequestLines[static_cast<std::size_t>(language)];
    // The list must be filled before the draw below, which on an empty list only warns.
    musteriMesajlari.assign(lines.begin(), lines.end());
    YeniMusteriMesaji();
}

void MusteriTextRandom::YeniMusteriMesaji() {
    if (musteriMesajlari.empty()) {
        warnOnce("lines", "MusteriTextRandom: mesaj listesi boş");
        return;
    }
    // The result is used directly as an index, so the upper bound has to be exclusive: 24 lines
    // give 0 to 23. The same line can come up twice running.
    const int index = random().range(0, static_cast<int>(musteriMesajlari.size()));
    if (rs::Label* line = musteriText.get())
        line->text = musteriMesajlari[static_cast<std::size_t>(index)];
    else
        warnOnce("musteriText", "MusteriTextRandom: musteriText yok");
}

}  // namespace game
