/*
 * Supplies the Hindi wording that TextMaster::GetText searches before the defaults. Tutorial25 and
 * Tutorial26 are two halves of one sentence, with the purpose first and the bomb second, so they
 * must be changed together. Tutorial38 and Tutorial39 carry the same text.
 */
#include "data/texts/texts.h"

namespace dw::texts {
namespace {

using enum TextCode;

// Glossary
//   block         ब्लॉक
//   key box       चाबी का बक्सा
//   jewel         रत्न
//   link          जोड़ना
constexpr Entry entries[] = {
    {ItemRainbowText, "दो अलग रंगों के ब्लॉक जोड़ें।"},
    {Tutorial1, "दिखाई गई संख्या में ब्लॉक इकट्ठा करें!"},
    {Tutorial12, "रत्नों को सबसे नीचे पहुँचाएँ!"},
    {Tutorial25, "बर्फ़ की दीवारें हटाने के लिए"},
    {Tutorial26, "बम इस्तेमाल करें!"},
    {Tutorial27, "ताला खोलें और रत्न पाएँ!"},
    {ItemShuffleText, "स्क्रीन के सभी ब्लॉक फेंटें!"},
    {Tutorial36, "बम से रुकावटें हटाएँ!"},
    {Tutorial38, "चाबी के बक्से के पास उसी रंग के ब्लॉक जोड़ें!"},
    {Tutorial39, "चाबी के बक्से के पास उसी रंग के ब्लॉक जोड़ें!"},
    {Tutorial40, "ब्लॉक जोड़कर आस-पास की रुकावटें हटाएँ!"},
    {Tutorial41, "सुनहरी चाबियाँ पाने के लिए चाबी के बक्से के पास ब्लॉक जोड़ें!"},
    {Open, "खोलें"},
    {NewJewely, "बधाई हो!\nआपको नया रत्न मिला।"},
    {NewJewelyFail, "अगली बार किस्मत साथ देगी।\nयह रत्न आपके पास पहले से है।"},
    {NewCollection, "आपको नया रत्न मिला।"},
    {Tutorial42, "रत्न पाने के लिए बक्से तोड़ें!"},
};

}  // namespace

const Table hindi = entries;

}  // namespace dw::texts
