// LanguageZelk: holds links to the clock and to the menu labels and does nothing with them, so
// the labels keep the texts the scene gives them in every language.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Widgets.h"

// The 83 single label links, in declaration order (tBuy, an array, comes after tutorial2).
#define ROADSIDE_LANGUAGEZELK_LABELS(X)                                                                        \
    X(l1) X(l2) X(l3) X(l4) X(l5) X(l6) X(l7) X(l8) X(l9) X(l10) X(l11) X(l12) X(l13) X(l14)                 \
    X(o1) X(o2) X(o3) X(o4) X(o5) X(o6) X(o7) X(o8) X(o9) X(o10) X(o11)                                      \
    X(s1) X(s2) X(s3) X(s4) X(s5) X(s6) X(s7) X(s8) X(s9) X(s10) X(s11) X(s12) X(s13) X(s14) X(s15) X(s16)   \
    X(s17) X(s18) X(s19) X(s20) X(s21) X(s22) X(s23) X(s24)                                                  \
    X(tutorial1) X(tutorial2)
#define ROADSIDE_LANGUAGEZELK_LABELS_AFTER_TBUY(X)                                                             \
    X(tmain1) X(tmain2) X(tmain3) X(tmain4) X(tNotEnough) X(tSatinAl1) X(tSatinAl2)                          \
    X(tNoInt1) X(tNoInt2) X(tNoInt3) X(tFreeCoin1) X(tFreeCoin2)                                             \
    X(t1) X(t2) X(t3) X(t4) X(t5) X(t6) X(t7) X(t8) X(t9) X(t10) X(t11) X(t12) X(t13) X(t14) X(t15) X(t16)   \
    X(t17) X(t18) X(t19) X(t20)

namespace game {

class LanguageZelk : public rs::Behaviour {
    RS_COMPONENT(LanguageZelk)
public:
    rs::ObjectRef gunScript;  // the game clock's object
#define ROADSIDE_LABEL_MEMBER(name) rs::Link<rs::Label> name;
    ROADSIDE_LANGUAGEZELK_LABELS(ROADSIDE_LABEL_MEMBER)
    std::vector<rs::Link<rs::Label>> tBuy;
    ROADSIDE_LANGUAGEZELK_LABELS_AFTER_TBUY(ROADSIDE_LABEL_MEMBER)
#undef ROADSIDE_LABEL_MEMBER
};

}  // namespace game
