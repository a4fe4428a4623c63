// Releasing, moving, pushing and drawing dust, and reading the dust settings.
#include "actors/dust.h"

#include <algorithm>
#include <cmath>

#include "actors/actor_formats.h"
#include "actors/actors.h"
#include "ground/field.h"
#include "kit/kit.h"
#include "media/blend_state.h"
#include "media/text_file.h"

bool gDustEnabled = true;

// What reading a dust file fills: the settings, and the pictures it loads once it is closed.
struct DustLoad {
    // LoadDust points this at the live settings in gActors.dust, which the Into rows fill.
    DustSettings* record = nullptr;
    // Kept as a name until the file is closed; only then are the old pictures freed and these
    // loaded.
    NameRecord pictures;
};

namespace {

using Line = FormatLine<DustLoad>;

// Decay and fade are refused at 1 because every frame multiplies strength or opacity by them, and
// at 1 nothing would ever fall to kDustGone; a drag of 1 only means a particle never slows.
constexpr Line kSettingLines[] = {
    {{.what = "pictures",
      .kind = ValueKind::Text,
      .names = Names::DividedPicture,
      .noName = NoName::Reported,
      .none = "names no pictures: the dust is invisible"},
     [](DustLoad& load, const LineValue& value) { load.pictures = value.text; }},
    {{.what = "wind x", .kind = ValueKind::Decimal}, Into<&DustSettings::windX>},
    {{.what = "wind y", .kind = ValueKind::Decimal}, Into<&DustSettings::windY>},
    {{.what = "blast push", .kind = ValueKind::Decimal, .range = {0, kLargestDecimal}},
     Into<&DustSettings::blastPush>},
    {{.what = "blast decay",
      .kind = ValueKind::Decimal,
      .range = {0, 1},
      .belowHigh = true,
      .note = "it never dies away"},
     Into<&DustSettings::blastDecay>},
    {{.what = "blast reach", .kind = ValueKind::Decimal, .range = {0, kLargestDecimal}},
     Into<&DustSettings::blastReach>},
    {{.what = "particle drag", .kind = ValueKind::Decimal, .range = {0, 1}},
     Into<&DustSettings::particleDrag>},
    {{.what = "particles per amount", .range = {0, kDustParticleCapacity}},
     Into<&DustSettings::particlesPerAmount>},
    {{.what = "particle fade",
      .kind = ValueKind::Decimal,
      .range = {0, 1},
      .belowHigh = true,
      .note = "it never dies away"},
     Into<&DustSettings::particleFade>},
};

constexpr FormatSection<DustLoad> kSections[] = {
    {.tag = "#DATA",
     .lines = kSettingLines,
     .required = true,
     .missing = "the dust keeps the settings it had"},
};

}  // namespace

namespace {

// A particle or blast this faint or weak is gone.
constexpr float kDustGone = 0.01f;
constexpr int kScatter = 12;  // a released particle lands within 6 pixels of the one before

// Asks KitRandom for cellCount - 1, so 4 cells pass 3; with one cell or none it passes 0 rather
// than a negative bound.
int RandomPicture() {
    const int cells = gActors.dust.settings.pictures.cellCount;
    return KitRandom(cells > 1 ? cells - 1 : 0);
}

// In ReleaseDust these offsets build up on one particle copy, so a cloud is a random walk away
// from (x, y), and larger counts spread wider.
float Scatter() {
    return static_cast<float>(KitRandom(kScatter) - kScatter / 2);
}

// Checked before every append, so one release can stop partway once the list is full.
bool HasRoomForParticle() {
    return gActors.dust.particles.size() < static_cast<std::size_t>(kDustParticleCapacity);
}

// A blast past the capacity is dropped without a word; the particles of the same release are still
// added.
void AppendBlast(float x, float y, float strength) {
    if (gActors.dust.blasts.size() >= static_cast<std::size_t>(kDustBlastCapacity)) return;
    DustBlast blast;
    blast.motion.x = x;
    blast.motion.y = y;
    blast.strength = strength;
    gActors.dust.blasts.push_back(blast);
}

void MoveParticles() {
    const DustSettings& settings = gActors.dust.settings;
    for (DustParticle& particle : gActors.dust.particles) {
        Motion& m = particle.motion;
        m.x += m.vx;
        m.y += m.vy;
        m.vx *= settings.particleDrag;
        m.vy *= settings.particleDrag;
        m.x += settings.windX;
        m.y += settings.windY;
        particle.opacity *= settings.particleFade;
        if (particle.opacity <= kDustGone) particle.dead = true;
    }
}

// Pushes every particle inside the blast's reach straight away from its centre, hardest at
// the centre and not at all at the rim.
void Push(const DustBlast& blast) {
    const DustSettings& settings = gActors.dust.settings;
    // Reach and push both scale with strength: at strength 1, reach 128 and push 12, a particle 64
    // away has a squared ratio of 0.25 and gains 0.75 x 12 = 9 along its direction.
    const float reach = settings.blastReach * blast.strength;
    const float reachSquared = reach * reach;
    const float power = blast.strength * settings.blastPush;
    for (DustParticle& particle : gActors.dust.particles) {
        Motion& m = particle.motion;
        const float dx = m.x - blast.motion.x;
        const float dy = m.y - blast.motion.y;
        const float distanceSquared = dx * dx + dy * dy;
        // The negated test also skips a NaN reach, and reach 0 pushes nothing.
        if (!(distanceSquared < reachSquared)) continue;
        // A particle exactly at the centre gives atan2(0, 0), which is 0, so it is pushed along
        // +x.
        const float angle = WrapAngle(std::atan2(dy, dx));
        const float push = (1.0f - distanceSquared / reachSquared) * power;
        m.vx += std::cos(angle) * push;
        m.vy += std::sin(angle) * push;
    }
}

// When the blasts would test more pairs than the bound, only the newest push (the strongest,
// as blasts weaken with age); every blast still weakens and dies on time.
long long StepBlasts() {
    std::vector<DustBlast>& blasts = gActors.dust.blasts;
    const long long particles = static_cast<long long>(gActors.dust.particles.size());
    // How many blasts fit under kDustPushBound against the current particles: 5,000 particles give
    // 209, so with 300 blasts firstPushing is 91 and the 91 oldest only decay. With no particles
    // every blast counts, at no cost.
    const long long fitting = particles > 0 ? kDustPushBound / particles : kDustBlastCapacity;
    const long long total = static_cast<long long>(blasts.size());
    const long long firstPushing = total > fitting ? total - fitting : 0;
    long long tested = 0;
    for (long long i = 0; i < total; ++i) {
        DustBlast& blast = blasts[static_cast<std::size_t>(i)];
        if (i >= firstPushing) {
            Push(blast);
            tested += particles;
        }
        // Applied to every blast, pushing or not: strength 1 at decay 0.6 is flagged dead after 10
        // frames.
        blast.strength *= gActors.dust.settings.blastDecay;
        if (blast.strength <= kDustGone) blast.dead = true;
    }
    return tested;
}

}  // namespace

void ResetDust() {
    // Freed before the assignment replaces the graphic that holds them.
    FreeDividedGraphic(gActors.dust.settings.pictures);
    gActors.dust.settings = DustSettings{};
    EmptyDustLists();
}

void EmptyDustLists() {
    gActors.dust.particles.clear();
    gActors.dust.blasts.clear();
}

const FormatTable<DustLoad> kDustFormat = kSections;

void LoadDust(const char* name) {
    TextFile file = OpenDataFile(kDustDirectory, name, ".txt");
    DustLoad load{.record = &gActors.dust.settings};
    // A failed read returns here, before the old pictures are freed.
    if (!ReadFormat(file, kDustFormat, load)) return;
    CloseTextFile(file);
    FreeDividedGraphic(gActors.dust.settings.pictures);
    LoadDividedGraphic(gActors.dust.settings.pictures, load.pictures.text);
}

void LoadGround(const char* fieldName) {
    LoadField(fieldName);
    // A field that names no dust keeps whatever dust settings were loaded before.
    if (gField.dustName.set) LoadDust(gField.dustName.text);
}

void ReleaseDust(float x, float y, float amount, float f1, float f2) {
    if (!gDustEnabled) return;
    // At 30 per amount, amount 1.5 and f1 1 ask for 45 particles; amount 0.02 gives 0.6, which
    // truncates to none, yet the blast below is still added with strength amount.
    const float wanted = static_cast<float>(gActors.dust.settings.particlesPerAmount) * amount * f1;
    const int count = TruncateToInt(wanted);
    DustParticle particle;
    particle.motion.x = x;
    particle.motion.y = y;
    for (int i = 0; i < count && HasRoomForParticle(); ++i) {
        particle.motion.x += Scatter();
        particle.motion.y += Scatter();
        particle.picture = RandomPicture();
        // Only f2 scales opacity: amount 1.5 with f2 0.5 starts each particle between 0.75 and
        // 0.95.
        particle.opacity = (amount + static_cast<float>(KitRandom(40000)) * 0.00001f) * f2;
        gActors.dust.particles.push_back(particle);
    }
    AppendBlast(x, y, amount);
}

void ReleaseDustParticle(float x, float y) {
    if (!gDustEnabled || !HasRoomForParticle()) return;
    DustParticle particle;
    // Zero velocity and the default opacity 1, so only the wind and blasts move it.
    particle.motion.x = x + Scatter();
    particle.motion.y = y + Scatter();
    particle.picture = RandomPicture();
    gActors.dust.particles.push_back(particle);
}

void AddDustBlast(float x, float y, float strength) {
    AppendBlast(x, y, strength);
}

long long UpdateDust() {
    if (!gDustEnabled) return 0;
    // Particles flagged in the previous update leave before anything moves, so a particle marked
    // dead is still drawn once more.
    std::erase_if(gActors.dust.particles, [](const DustParticle& p) { return p.dead; });
    std::erase_if(gActors.dust.blasts, [](const DustBlast& b) { return b.dead; });
    // Moving comes before the blasts push, so a push's velocity first shows in the next frame's
    // move.
    MoveParticles();
    return StepBlasts();
}

void DrawDust() {
    if (!gDustEnabled) return;
    const DividedGraphic& pictures = gActors.dust.settings.pictures;
    for (const DustParticle& particle : gActors.dust.particles) {
        // Opacity becomes an alpha by scaling to 255 and truncating, so 0.5 gives 127.
        SetBlend(Blend::Alpha, TruncateToInt(particle.opacity * 255.0f));
        DrawCellRotated(particle.picture, pictures, particle.motion.x, particle.motion.y, 0.0f, 1.0);
    }
}
