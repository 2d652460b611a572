// What the window's sound stream is fed: silence leading in to a clip on a
// new stream, the clip, a short tail of silence, then nothing, so that the
// stream runs dry; the next clip leads in again. The clips' ends are placed on
// the stream by every byte handed out.

#include "platform/qt/clip_feed.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Two frames of the game's 16-bit mono sound.
const QByteArray kClip("\x01\x02\x03\x04", 4);

QByteArray FillOf(ClipFeed& feed, qint64 size, std::optional<ClipFeed::End>* end = nullptr)
{
    QByteArray data(size, '\x7f');
    const auto ended = feed.Fill(data.data(), size);
    if (end)
        *end = ended;
    return data;
}

TEST(ClipFeed, LeadInClipTailThenNothingUntilTheNextClipLeadsIn)
{
    ClipFeed feed;
    feed.Restart(GameSoundFormat(), 4, 6);
    feed.Start(1, kClip);
    EXPECT_EQ(feed.Due(100), 100);

    std::optional<ClipFeed::End> end;
    EXPECT_EQ(FillOf(feed, 10, &end), QByteArray(4, '\0') + kClip + QByteArray(2, '\0'));
    ASSERT_TRUE(end);
    EXPECT_EQ(end->Clip, 1u);
    EXPECT_EQ(end->Byte, 8);

    // The tail, then nothing more: the stream runs dry.
    EXPECT_FALSE(feed.Resting());
    EXPECT_EQ(feed.Due(100), 6);
    EXPECT_EQ(FillOf(feed, 6), QByteArray(6, '\0'));
    EXPECT_TRUE(feed.Resting());
    EXPECT_EQ(feed.Due(100), 0);

    // The next clip leads in as on a new stream, at the place the count has reached.
    feed.LeadIn(4);
    feed.Start(2, kClip);
    EXPECT_FALSE(feed.Resting());
    EXPECT_EQ(FillOf(feed, 8, &end), QByteArray(4, '\0') + kClip);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->Clip, 2u);
    EXPECT_EQ(end->Byte, 24);
}

TEST(ClipFeed, AClipCutOffIsFollowedByTheTailAlone)
{
    ClipFeed feed;
    feed.Restart(GameSoundFormat(), 0, 4);
    feed.Start(1, kClip + kClip);
    EXPECT_EQ(FillOf(feed, 2), kClip.left(2));
    EXPECT_EQ(feed.Take(), 1u);
    EXPECT_EQ(feed.Due(100), 4);
    EXPECT_EQ(FillOf(feed, 4), QByteArray(4, '\0'));
    EXPECT_TRUE(feed.Resting());
}

}  // namespace
