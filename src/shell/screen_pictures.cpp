/*
 * Lists, for each screen, the pictures it draws and the screens one click leads to, and merges
 * them into the pictures to prepare. Find scans the table in order. A screen absent from the table
 * gets empty spans from both lookups, so PicturesAround returns an empty list for it.
 */
#include "shell/screen_pictures.h"

#include <algorithm>

namespace {

constexpr TPictureId kTitlePictures[] = {picTitle};
constexpr TPictureId kTownPictures[] = {picTown, picBand};
constexpr TPictureId kShopPictures[] = {picShop};
constexpr TPictureId kCalendarPictures[] = {picCalendarHeading};
// The band's pieces frame the duel's sky.
constexpr TPictureId kDuelPictures[] = {picArena,         picBand,          picScoreBoardLeftPost, picScoreBoardRightPost,
                                        picScoreBoardBar, picPlayerFigure, picOpponentFigure};

constexpr TScreenId kFromTitle[] = {scTown};
constexpr TScreenId kFromTown[] = {scShop, scCalendar, scTournament, scRanking, scMageInfo};
constexpr TScreenId kBackToTown[] = {scTown};
constexpr TScreenId kFromTournament[] = {scDuel, scTown};
constexpr TScreenId kFromDuel[] = {scTournament};

struct TScreenNeighbourhood {
    TScreenId Screen;
    std::span<const TPictureId> Pictures;
    // The likeliest first.
    std::span<const TScreenId> Next;
};

// The ranking, the mage info and the tournament are drawn with boxes and text alone.
constexpr TScreenNeighbourhood kScreens[] = {
    {scTitle, kTitlePictures, kFromTitle},
    {scTown, kTownPictures, kFromTown},
    {scShop, kShopPictures, kBackToTown},
    {scCalendar, kCalendarPictures, kBackToTown},
    {scRanking, {}, kBackToTown},
    {scMageInfo, {}, kBackToTown},
    {scTournament, {}, kFromTournament},
    {scDuel, kDuelPictures, kFromDuel},
};

// Returns the first row for the screen, or nullptr when the table has none.
const TScreenNeighbourhood* Find(TScreenId screen)
{
    const auto found = std::find_if(std::begin(kScreens), std::end(kScreens),
                                    [screen](const TScreenNeighbourhood& s) { return s.Screen == screen; });
    return found == std::end(kScreens) ? nullptr : found;
}

}  // namespace

std::span<const TPictureId> PicturesOfScreen(TScreenId screen)
{
    const TScreenNeighbourhood* s = Find(screen);
    return s ? s->Pictures : std::span<const TPictureId>();
}

std::span<const TScreenId> ScreensNextTo(TScreenId screen)
{
    const TScreenNeighbourhood* s = Find(screen);
    return s ? s->Next : std::span<const TScreenId>();
}

std::vector<TPictureId> PicturesAround(TScreenId screen)
{
    std::vector<TPictureId> pictures;
    // Keeps each picture once, at its first place. For the tournament, which has no pictures of
    // its own, the duel's seven come first, then the town's picTown; its picBand is already added,
    // so there are eight in all.
    const auto add = [&pictures](TScreenId from) {
        for (const TPictureId id : PicturesOfScreen(from))
            if (std::find(pictures.begin(), pictures.end(), id) == pictures.end())
                pictures.push_back(id);
    };
    add(screen);
    // Neighbours are added in the order of Next, likeliest first, so their pictures come early.
    for (const TScreenId next : ScreensNextTo(screen))
        add(next);
    return pictures;
}
