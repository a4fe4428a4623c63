// Dust: its settings file, releases and their particle counts, movement, blasts, drawing, the
// dust switch and the list limits.
#include "actors/dust.h"

#include <cmath>
#include <string>

#include "actors/actors.h"
#include "media/media_fixture.h"

namespace {

using namespace media_test;

class DustTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        KitSeedRandom(7);
        gDustEnabled = true;
        ResetDust();
    }
    void TearDown() override {
        gDustEnabled = true;
        ResetDust();
        MediaTest::TearDown();
    }
    // A dust file with 4 particle pictures and the given values after the picture name.
    static void WriteDust(const std::string& name, std::initializer_list<std::string> values) {
        WritePng("data/graphic/div/specks.png", 16, 4);
        WriteLayout("data/graphic/div/specks.txt", {4, 4, 1, 4, 4});
        std::string text = "dust for the tests\r\n#DATA\r\nspecks\r\n";
        for (const std::string& v : values) text += v + "\r\n";
        WriteBytes("data/gameDetail/effectDust/" + name + ".txt",
                   std::vector<std::uint8_t>(text.begin(), text.end()));
    }
};

TEST_F(DustTest, SettingsComeFromTheFileOrStayAsTheyWere) {
    WriteDust("soot", {"WIND X = 0.5", "WIND Y = -1", "PUSH = 6", "DECAY = 0.5", "REACH = 64", "DRAG = 0.9",
                       "PER AMOUNT = 12", "FADE = 0.95"});
    LoadDust("soot");
    const DustSettings& s = gActors.dust.settings;
    EXPECT_TRUE(s.pictures.loaded);
    EXPECT_EQ(s.pictures.cellCount, 4);
    EXPECT_FLOAT_EQ(s.windX, 0.5f);
    EXPECT_FLOAT_EQ(s.windY, -1.0f);
    EXPECT_FLOAT_EQ(s.blastPush, 6.0f);
    EXPECT_FLOAT_EQ(s.blastDecay, 0.5f);
    EXPECT_FLOAT_EQ(s.blastReach, 64.0f);
    EXPECT_FLOAT_EQ(s.particleDrag, 0.9f);
    EXPECT_EQ(s.particlesPerAmount, 12);
    EXPECT_FLOAT_EQ(s.particleFade, 0.95f);

    LoadDust("missing");
    WriteLines("data/gameDetail/effectDust/untagged.txt", {"#DATA ", "specks", "9", "9"});
    LoadDust("untagged");
    EXPECT_EQ(gActors.dust.settings.particlesPerAmount, 12);
    EXPECT_FLOAT_EQ(gActors.dust.settings.windX, 0.5f);

    const int images = KitLiveImageCount();
    ResetDust();
    EXPECT_EQ(KitLiveImageCount(), images - 4);
    EXPECT_FALSE(gActors.dust.settings.pictures.loaded);
    EXPECT_EQ(gActors.dust.settings.particlesPerAmount, 30);
    EXPECT_FLOAT_EQ(gActors.dust.settings.blastPush, 12.0f);
    EXPECT_FLOAT_EQ(gActors.dust.settings.blastDecay, 0.6f);
    EXPECT_FLOAT_EQ(gActors.dust.settings.blastReach, 128.0f);
    EXPECT_FLOAT_EQ(gActors.dust.settings.particleDrag, 0.2f);
    EXPECT_FLOAT_EQ(gActors.dust.settings.particleFade, 0.88f);
}

TEST_F(DustTest, ReleasesThrowParticlesPerAmountAndOneBlast) {
    struct Case {
        float amount, f1, f2;
        std::size_t particles;
        float minOpacity, maxOpacity;
    } cases[] = {
        {0.2f, 1.0f, 1.0f, 6, 0.2f, 0.6f},     // a dying unit
        {10.0f, 0.2f, 0.3f, 60, 3.0f, 3.12f},  // a level-up
        {0.0f, 1.0f, 1.0f, 0, 0, 0},
        {-3.0f, 1.0f, 1.0f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EmptyDustLists();
        ReleaseDust(100, 200, c.amount, c.f1, c.f2);
        ASSERT_EQ(gActors.dust.particles.size(), c.particles) << c.amount;
        ASSERT_EQ(gActors.dust.blasts.size(), 1u);
        EXPECT_FLOAT_EQ(gActors.dust.blasts[0].strength, c.amount);
        EXPECT_FLOAT_EQ(gActors.dust.blasts[0].motion.x, 100);
        float x = 100, y = 200;
        for (const DustParticle& p : gActors.dust.particles) {
            // Each particle lands within 6 pixels of the one before it.
            EXPECT_LE(std::fabs(p.motion.x - x), 6.0f);
            EXPECT_LE(std::fabs(p.motion.y - y), 6.0f);
            x = p.motion.x;
            y = p.motion.y;
            EXPECT_EQ(p.motion.vx, 0.0f);
            EXPECT_GE(p.opacity, c.minOpacity);
            EXPECT_LE(p.opacity, c.maxOpacity);
            EXPECT_EQ(p.picture, 0);  // no pictures: cell 0
        }
    }
}

TEST_F(DustTest, ParticlesDriftSlowFadeAndDieAtTheNextUpdate) {
    WriteDust("breeze", {"2", "-1", "12", "0.6", "128", "0.5", "30", "0.5"});
    LoadDust("breeze");
    ReleaseDustParticle(50, 60);
    ASSERT_EQ(gActors.dust.particles.size(), 1u);
    DustParticle& p = gActors.dust.particles[0];
    EXPECT_LT(p.picture, 4);
    p.motion.x = 50;
    p.motion.y = 60;
    p.motion.vx = 4;
    p.motion.vy = 2;
    UpdateDust();
    EXPECT_FLOAT_EQ(gActors.dust.particles[0].motion.x, 56);  // 50 + 4, then the wind's 2
    EXPECT_FLOAT_EQ(gActors.dust.particles[0].motion.y, 61);
    EXPECT_FLOAT_EQ(gActors.dust.particles[0].motion.vx, 2);
    EXPECT_FLOAT_EQ(gActors.dust.particles[0].opacity, 0.5f);
    for (int i = 0; i < 6; ++i) UpdateDust();  // halved each time: 1/64 is left, 1/128 <= 0.01 is dead
    ASSERT_EQ(gActors.dust.particles.size(), 1u);
    EXPECT_TRUE(gActors.dust.particles[0].dead);
    UpdateDust();
    EXPECT_TRUE(gActors.dust.particles.empty());

    // A blast of strength 0 dies in its first update and leaves in the next.
    ReleaseDust(0, 0, 0, 1, 1);
    UpdateDust();
    EXPECT_TRUE(gActors.dust.blasts[0].dead);
    UpdateDust();
    EXPECT_TRUE(gActors.dust.blasts.empty());
}

TEST_F(DustTest, BlastsPushHardestAtTheCentreAndNotAtTheirRim) {
    gActors.dust.settings.particleFade = 1.0f;
    auto particleAt = [](float x, float y) {
        DustParticle p;
        p.motion.x = x;
        p.motion.y = y;
        gActors.dust.particles.push_back(p);
    };
    particleAt(300, 300);  // at the centre: pushed along angle 0
    particleAt(300, 364);  // below, half the reach away
    particleAt(428, 300);  // exactly at the reach (128 x strength 1): not pushed
    AddDustBlast(300, 300, 1.0f);
    UpdateDust();
    // Moved by last frame's velocity (none), then pushed: (1 - d2/R2) x strength x push.
    EXPECT_NEAR(gActors.dust.particles[0].motion.vx, 12.0f, 1e-4);
    EXPECT_NEAR(gActors.dust.particles[0].motion.vy, 0.0f, 1e-4);
    EXPECT_NEAR(gActors.dust.particles[1].motion.vx, 0.0f, 1e-4);
    EXPECT_NEAR(gActors.dust.particles[1].motion.vy, 9.0f, 1e-4);
    EXPECT_EQ(gActors.dust.particles[2].motion.vx, 0.0f);
    EXPECT_FLOAT_EQ(gActors.dust.blasts[0].strength, 0.6f);
}

TEST_F(DustTest, DrawsEachParticleAtItsOpacityCentredOnItsPlace) {
    WriteDust("soot", {"0", "0", "12", "0.6", "128", "0.2", "30", "0.88"});
    LoadDust("soot");
    ReleaseDustParticle(10, 10);
    gActors.dust.particles[0].motion.x = 33.9f;
    gActors.dust.particles[0].motion.y = -4.5f;
    gActors.dust.particles[0].opacity = 3.05f;  // above 1: fully opaque
    ReleaseDustParticle(10, 10);
    gActors.dust.particles[1].opacity = 0.5f;
    KitClearRecordedDraws();
    DrawDust();
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].op, "rotated");
    EXPECT_EQ(draws[0].handle, CellHandle(gActors.dust.settings.pictures, gActors.dust.particles[0].picture));
    EXPECT_EQ(draws[0].x, 33);
    EXPECT_EQ(draws[0].y, -4);
    EXPECT_EQ(draws[0].scale, 1.0);
    EXPECT_EQ(draws[0].angle, 0.0);
    EXPECT_EQ(draws[0].blendMode, 1);
    EXPECT_EQ(draws[0].blendParam, 255);
    EXPECT_EQ(draws[1].blendParam, 127);
}

TEST_F(DustTest, TheSwitchStopsReleasesUpdatesAndDrawsButNotBlasts) {
    WriteDust("soot", {"1", "0", "12", "0.6", "128", "0.2", "30", "0.88"});
    LoadDust("soot");
    ReleaseDust(100, 100, 1.0f, 1, 1);
    const DustParticle before = gActors.dust.particles[0];
    gDustEnabled = false;
    ReleaseDust(100, 100, 1.0f, 1, 1);
    ReleaseDustParticle(100, 100);
    EXPECT_EQ(gActors.dust.particles.size(), 30u);
    AddDustBlast(5, 5, 10.0f);
    EXPECT_EQ(gActors.dust.blasts.size(), 2u);
    UpdateDust();
    EXPECT_EQ(gActors.dust.particles[0].motion.x, before.motion.x);  // held where they are
    KitClearRecordedDraws();
    DrawDust();
    EXPECT_TRUE(Draws().empty());
    ResetDust();
    EXPECT_TRUE(gActors.dust.blasts.empty());
}

TEST_F(DustTest, AHugeAmountStopsAtTheListCapacity) {
    gActors.dust.settings.particlesPerAmount = 2000000000;
    ReleaseDust(0, 0, 1000.0f, 1, 1);
    EXPECT_EQ(gActors.dust.particles.size(), static_cast<std::size_t>(kDustParticleCapacity));
    ReleaseDustParticle(0, 0);
    EXPECT_EQ(gActors.dust.particles.size(), static_cast<std::size_t>(kDustParticleCapacity));
    gActors.dust.settings.blastDecay = 1.0f;
    for (int i = 0; i < kDustBlastCapacity + 10; ++i) AddDustBlast(0, 0, 1);
    EXPECT_EQ(gActors.dust.blasts.size(), static_cast<std::size_t>(kDustBlastCapacity));
}

// A file whose blasts never weaken and whose dust never fades, and a show of a thousand bursts:
// the blasts of a frame test no more particles than the bound, the newest of them push, and
// the old ones still weaken. A frame within the bound tests every pair.
TEST_F(DustTest, TheBlastsOfAFrameTestBoundedWork) {
    WriteDust("hostile", {"0", "0", "12", "1.0", "128", "0.2", "66", "1.0"});
    LoadDust("hostile");
    for (int i = 0; i < 1000; ++i) ReleaseDust(static_cast<float>(i), 300, 1.0f, 1, 1);
    ASSERT_EQ(gActors.dust.particles.size(), static_cast<std::size_t>(kDustParticleCapacity));
    ASSERT_EQ(gActors.dust.blasts.size(), 1000u);
    for (int frame = 0; frame < 3; ++frame) EXPECT_LE(UpdateDust(), kDustPushBound) << frame;
    const long long pushing = kDustPushBound / kDustParticleCapacity;
    EXPECT_EQ(UpdateDust(), pushing * kDustParticleCapacity);

    // The newest blast pushes the particle under it; the oldest does not, but still weakens.
    gActors.dust.settings.blastDecay = 0.5f;
    gActors.dust.particles.assign(kDustParticleCapacity, DustParticle{});
    gActors.dust.particles[0].motion.x = 5000;   // far from all but the newest blast
    gActors.dust.particles[1].motion.x = -5000;  // far from all but the oldest blast
    gActors.dust.blasts.front().motion = {-5001, 0};
    gActors.dust.blasts.back().motion = {5001, 0};
    for (auto* blast : {&gActors.dust.blasts.front(), &gActors.dust.blasts.back()}) blast->strength = 1.0f;
    UpdateDust();
    EXPECT_LT(gActors.dust.particles[0].motion.vx, 0.0f);
    EXPECT_EQ(gActors.dust.particles[1].motion.vx, 0.0f);
    EXPECT_FLOAT_EQ(gActors.dust.blasts.front().strength, 0.5f);

    ResetDust();
    for (int i = 0; i < 50; ++i) ReleaseDust(100, 100, 1.0f, 1, 1);
    EXPECT_EQ(UpdateDust(), 50LL * 50 * 30);
}

}  // namespace
