/*
 * Tests the baking of sound from text: how a phrase becomes notes, how a score becomes a looping
 * event, how the sampler behaves across threads, and how mistakes are reported. The notation and
 * sampler tests call their functions directly, while the others define sources and load the result
 * or collect the errors.
 */
#include "bake/sound/Notation.h"

#include <thread>

#include "bake/sound/Sampler.h"
#include "engine/audio/SoundEvent.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using SoundBakeTest = EngineTest;

TEST(Notation, APhraseFollowsTheChordsAndHoldsAcrossBars) {
    const Harmony harmony = Harmony::Read("C Am | G7");
    const int lowestKey = ParseKey("E2").value();
    // The fields are start and length in bars, key and loudness. The lowest key E2 is 40, so
    // degree 1 of C is the next C above, 48. The 10 falls in the half bar of A minor: 45 + 15 =
    // 60. Bb4 is a fixed note, held over the bar line for 0.25 + 0.5 bars. The 7 of G7 is 43 + 10
    // = 53.
    EXPECT_THAT(ReadPhrase("1 . 10! Bb4~ | - 7", harmony, lowestKey),
                ElementsAre(FieldsAre(0, 0.25, 48, 92), FieldsAre(0.5, 0.25, 60, 114), FieldsAre(0.75, 0.75, 70, 62),
                            FieldsAre(1.5, 0.5, 53, 92)));
}

TEST_F(SoundBakeTest, AScoreLoopsAtItsLastBarAndAlwaysGivesTheSameBytes) {
    Define(R"(
music First: &score
  tempo: 240
  band: {tune: {play: marimba}, kit: {play: drums}}
  form: [only, only]
  sections: {only: {chords: C, tune: x . 5 C6, kit: {snare: x.xo}}}
music Second: *score
)");
    const auto first = Resources::Load<SoundEvent>("First"), second = Resources::Load<SoundEvent>("Second");
    EXPECT_TRUE(first->loop);
    // At 240 beats a minute a bar of four beats lasts one second, and the form plays its one-bar
    // section twice.
    EXPECT_EQ(first->variations[0].seconds, 2);
    // The alias gives both names the same score, so two separate bakes are compared.
    EXPECT_TRUE(first->variations[0].data == second->variations[0].data);
}

TEST(Sampler, PlaysTheSameTakeWhileOtherBakersPlayTheSameInstrument) {
    // Each player takes the instrument's samples from the library and gives them back as it ends, as a band's do when
    // its songs are baked side by side.
    constexpr int players = 4, takesEach = 6;
    const Value trumpet("trumpet");
    std::vector<Note> notes;
    for (int i = 0; i < 8; ++i) {
        notes.push_back({0.1 * i, 0.08, 55 + 3 * i, 100});
    }
    // Played before any thread starts, as the reference for the takes below.
    const Take alone = PlayNotes(trumpet, notes, 1);
    std::atomic<int> differing = 0;
    {
        // The threads join when the vector goes out of scope, so the count is final before it is
        // checked.
        std::vector<std::jthread> band;
        for (int i = 0; i < players; ++i) {
            band.emplace_back([&] {
                for (int take = 0; take < takesEach; ++take) {
                    differing += PlayNotes(trumpet, notes, 1) != alone ? 1 : 0;
                }
            });
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(SoundBakeTest, MistakesAreReportedWithTheirLine) {
    // Puts a section into a score that is otherwise complete, all on one line. Doubled braces are
    // literal ones to the formatter.
    const auto score = [](std::string_view section) {
        return fmt::format("{{tempo: 99, band: {{a: {{play: harp}}}}, form: [s], sections: {{s: {{{}}}}}}}", section);
    };
    const struct {
        std::string source, error;
    } cases[] = {
        {"sound A: {layers: [{wave: sine, pich: 440}]}", "pich"},
        {"sound B: {layers: [{use: B}]}", "uses itself"},
        {"sound C: {layers: [{play: kazoo, notes: C4, length: 1}]}", "no instrument 'kazoo'"},
        {"sound D: {layers: [{wave: noise, length: 1, gain: 0}]}", "makes no sound"},
        {"music E: " + score("chords: C | H, a: x"), "'H' is not a chord"},
        {"music F: " + score("chords: C, a: 1 3 5 1 3"), "bar 1 has 5 steps"},
        {"music G: " + score("chords: C | F | G, a: x | x"), "2 bars do not fill a section of 3"},
        {"music H: " + score("chords: C, a: 7 ."), "'7' is not a note"},
        {"music I: " + score("chords: C, b: x"), "the band has no 'b'"},
    };
    std::string sources;
    for (const auto& broken : cases) {
        sources += broken.source + "\n";
    }
    Define(sources);
    const std::vector<std::string> reported = TakeErrors();
    // Each source must give exactly one error. They are then matched by position: the source at
    // index i stands on line i + 1.
    ASSERT_EQ(reported.size(), std::size(cases));
    for (size_t i = 0; i < reported.size(); ++i) {
        EXPECT_THAT(reported[i],
                    testing::AllOf(HasSubstr(fmt::format("test.yaml:{}:", i + 1)), HasSubstr(cases[i].error)));
    }
}

}  // namespace
