/*
 * Supplies the English wording that TextMaster::GetText searches before it falls back on the
 * defaults.
 */
#include "data/texts/texts.h"

namespace dw::texts {
namespace {

using enum TextCode;

// Only the texts that differ from the default.
constexpr Entry entries[] = {
    {NetworkError, "Cannot reload data right now."},
    {NowLoading, "Loading"},
    {ItemBomb, "Bomb"},
    {ConnectMore, "Match the shown number of blocks."},
    {Tutorial25, "Use bombs to get"},
    {Tutorial26, "rid of the ice barriers!"},
    {TutorialTitle2, "Match to clear missions in Tindervale"},
    {TutorialTitle3, "Tindervale brings you the joy of matching links and creating Magic Marbles!"},
    {ItemBombM, "Cross Bomb"},
    {Tutorial35, "Try to match 4 or more blocks of the same color."},
    {Tip, "Tips"},
};

}  // namespace

// The span owns nothing; it stays valid because the array it points into lives as long as the
// program.
const Table english = entries;

}  // namespace dw::texts
