// The beggar's eleven texts in the nine languages, in the order of UiLanguage (0 English,
// 1 Turkish, 2 Portuguese, 3 German, 4 Indonesian, 5 French, 6 Spanish, 7 Romanian, 8 Russian).
// The speaker name on the thanks repeats the one on the dialog.
#pragma once

#include "game/shell/UiLanguage.h"

namespace game::dilenci {

// Constant tables of the beggar's lines, from which pickText takes one string by the saved
// language number. Position alone ties a string to its language, so number 3 gives "Bettler:"
// here, and a new language needs its entry at the same place in each table. Dilenci::writeTexts
// copies the chosen strings to the labels once, so a language changed later does not reach a
// beggar already set up. This table fills two labels, d1 and d7.
inline constexpr LanguageTexts kSpeaker = {"Homeless:", "Dilenci:", "Mendigo:", "Bettler:", "Pengemis:",
                                           "Mendiant:", "Mendigo:", "Cersetor:", "Нищий:"};
// The strings hold accented and Cyrillic letters directly, so the file's encoding must survive an
// edit.
inline constexpr LanguageTexts kPlea = {
    "I'm so hungry and cold... Please help me!",
    "Çok açım ve üşüyorum... Lütfen bana yardım et!",
    "Estou tão faminto e com frio... Por favor, ajude-me!",
    "Ich bin so hungrig und kalt... Bitte helfen Sie mir!",
    "Saya sangat lapar dan kedinginan... Tolong bantu saya!",
    "J'ai tellement faim et froid... S'il vous plaît, aidez-moi!",
    "Tengo tanta hambre y frío... ¡Por favor, ayúdame!",
    "Sunt atât de foame și frig... Te rog, ajută-mă!",
    "Я так голоден и мерзну... Пожалуйста, помогите мне!",
};
inline constexpr LanguageTexts kRefuse = {"I don't care", "Banane!", "Não me importo", "Ist mir egal",
                                          "Saya tidak peduli", "Je m'en fiche", "No me importa", "Nu-mi pasă",
                                          "Мне все равно"};
// The amount here is only text. The sum taken is the number passed in ParaVer10, so the two must
// be changed together, in all nine strings.
inline constexpr LanguageTexts kGive10 = {"[Give $10]", "[10$ Ver]", "[Dê $10]", "[Gib 10$]", "[Berikan $10]",
                                          "[Donner 10$]", "[Dar $10]", "[Dă 10$]", "[Дать $10]"};
inline constexpr LanguageTexts kGive50 = {"[Give $50]", "[50$ Ver]", "[Dê $50]", "[Gib 50$]", "[Berikan $50]",
                                          "[Donner 50$]", "[Dar $50]", "[Dă 50$]", "[Дать $50]"};
// Shown whatever the balance is; giveMoney decides at the press whether 100 is covered.
inline constexpr LanguageTexts kGive100 = {"[Give $100]", "[100$ Ver]", "[Dê $100]", "[Gib 100$]", "[Berikan $100]",
                                           "[Donner 100$]", "[Dar $100]", "[Dă 100$]", "[Дать $100]"};
// Written in the first frame with the rest, but its panel is switched on by giveMoney only after a
// gift was paid.
inline constexpr LanguageTexts kThanks = {
    "Thank you very much! God bless you.",
    "Çok teşekkür ederim! Allah ne muradın varsa versin.",
    "Muito obrigado! Deus te abençoe.",
    "Vielen Dank! Gott segne Sie.",
    "Terima kasih banyak! Semoga Tuhan memberkati Anda.",
    "Merci beaucoup! Que Dieu vous bénisse.",
    "¡Muchas gracias! Dios te bendiga.",
    "Mulțumesc foarte mult! Dumnezeu să te binecuvânteze.",
    "Большое спасибо! Бог вас благословит.",
};
inline constexpr LanguageTexts kReply1 = {"No problem", "Sorun değil", "Sem problema", "Kein Problem", "Tidak masalah",
                                          "Pas de problème", "No hay problema", "Nicio problemă", "Нет проблем"};
inline constexpr LanguageTexts kReply2 = {"Always!", "Her zaman!", "Sempre!", "Immer!", "Selalu!",
                                          "Toujours!", "¡Siempre!", "Întotdeauna!", "Всегда!"};
// Goes to the 3D text d11 and not to a canvas label, so writeTexts sets it without setLabel.
inline constexpr LanguageTexts kWorldName = {"HOMELESS", "DİLENCİ", "MENDIGO", "BETTLER", "PENGEMIS",
                                             "MENDIANT", "MENDIGO", "CERSETOR", "Нищий"};

}  // namespace game::dilenci
