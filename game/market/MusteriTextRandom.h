// MusteriTextRandom: fills a customer's request panel in the chosen language (header, No and
// Yes labels) and shows one of the 24 request lines drawn at random. The line is only shown:
// nothing keeps it and the payment does not depend on it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Widgets.h"

namespace game {

class MusteriTextRandom : public rs::Behaviour {
    RS_COMPONENT(MusteriTextRandom)
public:
    rs::Link<rs::Label> musteriText;     // the request line
    rs::Link<rs::Label> MusteriYazi;     // the header
    rs::Link<rs::Label> MusteriNoYazi;   // the No button's label
    rs::Link<rs::Label> MusteriYesYazi;  // the Yes button's label

    // Reads "Language" once, writes the labels, takes that language's lines and draws one.
    void onFirstFrame() override;
    // Draws an index uniformly over the lines and shows that line.
    void YeniMusteriMesaji();

    const std::vector<std::string>& lines() const { return musteriMesajlari; }

private:
    std::vector<std::string> musteriMesajlari;  // the chosen language's lines, in index order
};

}  // namespace game
