/*
 * Plays seeded runs on a headless host. Runs with equal seeds must agree in frame count and
 * sounds, and a run whose director stands still, whose storage is full or whose assets are
 * unusable must end in an exception that names the trouble.
 */
#include "support/playthrough.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace support {
namespace {

TEST(Playthrough, TheSeedDecidesTheRun) {
  const auto soundsOf = [](int seed) {
    Playthrough run({.stage = 1, .seed = seed, .noiseSeconds = 20});
    run.play();
    return std::pair(run.frames(), run.host().audio.played);
  };
  const auto first = soundsOf(1);
  // The unequal seed shows that the pair can differ at all.
  EXPECT_NE(soundsOf(2), first);
  EXPECT_EQ(soundsOf(1), first);
}

TEST(Playthrough, FailsWhenTheGameDoes) {
  const struct {
    void (*sabotage)(HeadlessHost&);
    const char* complaint;
  } cases[] = {
      {[](HeadlessHost& host) { host.director.pause(); }, "not finished in time"},
      {[](HeadlessHost& host) { host.storage.full = true; }, "save file"},
      {[](HeadlessHost& host) { host.assets.reportUnusable("lost.png"); }, "lost.png"},
  };
  for (const auto& [sabotage, complaint] : cases) {
    Playthrough run({.stage = 1});
    sabotage(run.host());
    EXPECT_THAT([&] { run.play(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace support
