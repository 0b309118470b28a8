/*
 * Runs the life of particle systems: starting and stopping, births and removal. OnLateFrame calls
 * Advance, which moves the clock, removes particles past their life, and then gives birth through
 * EmitBursts and EmitStream, both of which end in Spawn. Times within a run count from startedAt
 * and are negative during the delay. An empty lastPosition marks a run that has not advanced yet.
 * Particles keep only their values at birth, so nothing here moves them except a shift of the
 * world.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Schema.h"

// The pair is taken as low, then high.
void Read(const Value& value, Spread& spread) {
    const Vec2 ends = value.As<Vec2>();
    spread = {ends.x, ends.y};
}

void ParticleSystem::Burst::Describe(Schema<Burst>& schema) {
    schema.Field("time", &Burst::time).Field("count", &Burst::count);
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    using P = ParticleSystem;
    schema.Base<Renderer>().Method("Play", &P::Play).Method("Stop", &P::Stop).Method("Emit", &P::Emit);
    schema.Field("duration", &P::duration).Field("delay", &P::delay).Field("loop", &P::loop);
    schema.Field("prewarm", &P::prewarm).Field("playOnEnable", &P::playOnEnable).Field("whenDone", &P::whenDone);
    schema.Field("unscaledTime", &P::unscaledTime).Field("local", &P::local).Field("maxParticles", &P::maxParticles);
    schema.Field("emitting", &P::emitting).Field("rate", &P::rate).Field("ratePerUnit", &P::ratePerUnit);
    schema.Field("burst", &P::burst).Field("bursts", &P::bursts);
    schema.Field("shape", &P::shape).Field("radius", &P::radius).Field("coneAngle", &P::coneAngle);
    schema.Field("box", &P::box).Field("shapeMesh", &P::shapeMesh);
    schema.Field("lifetime", &P::lifetime).Field("speed", &P::speed).Field("size", &P::size);
    schema.Field("angle", &P::angle).Field("spin", &P::spin).Field("colour", &P::colour).Field("colours", &P::colours);
    schema.Field("colourOverLife", &P::colourOverLife).Field("sizeOverLife", &P::sizeOverLife);
    schema.Field("gravity", &P::gravity).Field("drag", &P::drag).Field("drift", &P::drift);
    schema.Field("flutter", &P::flutter).Field("orbit", &P::orbit);
    schema.Field("facing", &P::facing).Field("aspect", &P::aspect).Field("stretch", &P::stretch);
    schema.Field("mesh", &P::mesh);
}
REGISTER_TYPE(ParticleSystem);

namespace {

// Goes through the object's own systems first and then down through its children, so one call
// reaches a whole effect built from several objects.
template <class Action>
void ForEachSystem(const Object& object, const Action& action) {
    for (Component* component : object.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component)) {
            action(*system);
        }
    }
    for (const Object* child : object.ChildView()) {
        ForEachSystem(*child, action);
    }
}

}  // namespace

// Systems that are already playing are left alone, so a repeated call does not start them over.
void ParticleSystem::Play() {
    ForEachSystem(*Owner(), [](ParticleSystem& system) {
        if (system.IsRunning() && !system.playing) {
            system.Restart();
        }
    });
}

// Only ends the births that come with time. Living particles stay, unlike in Clear.
void ParticleSystem::Stop() {
    ForEachSystem(*Owner(), [](ParticleSystem& system) { system.playing = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(*Owner(), [](ParticleSystem& system) { system.particles.clear(); });
}

// Works whether or not the system is playing. Once maxParticles is reached, the rest of the count
// is dropped.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        Spawn(clock, {});
    }
}

void ParticleSystem::OnCreate() {
    // The index sets apart systems whose objects share a name.
    random = RandomStream(HashText(Owner()->name) + Handle().index);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) {
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles.clear();
    playing = false;
}

// Particles from an earlier run are kept. Resetting lastPosition stops the way from the old place
// to the new from counting as travel, and lets prewarm happen again.
void ParticleSystem::Restart() {
    playing = true;
    startedAt = clock + delay;
    owed = 0;
    lastPosition.reset();
}

void ParticleSystem::OnWorldShifted(Vec3 offset) {
    // Without this the shift would look like travel, and ratePerUnit would strew particles along
    // it.
    if (lastPosition) {
        *lastPosition += offset;
    }
    // Local particles are stored relative to the owner and need no shift.
    if (!local) {
        for (Particle& particle : particles) {
            particle.origin += offset;
        }
    }
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) {
        return;
    }
    if (playing && prewarm && loop && !lastPosition) {
        // The longest life after the delay is enough to fill the stream: delay 1 and life 3
        // advance 4 seconds, with births spread over the last 3. Those already past their own life
        // are removed by the Advance below.
        Advance(delay + lifetime.high);
    }
    Advance(unscaledTime ? Time::RealDelta() : Time::Delta());
    // Checked again because Advance may have ended the run. The check at the top then keeps Finish
    // from being repeated in later frames.
    if (!IsPlaying()) {
        Finish();
    }
}

void ParticleSystem::Advance(float seconds) {
    const double from = clock - startedAt;
    clock += seconds;
    const double to = clock - startedAt;
    // Comes before the births, so that the places of expired particles under maxParticles are free
    // for new ones.
    std::erase_if(particles, [this](const Particle& particle) { return clock - particle.born >= particle.life; });
    if (playing && emitting && to > 0) {
        EmitBursts(from, to);
        // Cuts the last frame of a single run at its duration: with duration 5, a frame from 4.9
        // to 5.2 streams for 0.1 seconds. Time before the start is cut off in the same way.
        const double end = loop ? to : std::min<double>(to, duration);
        EmitStream(static_cast<float>(std::max(end - std::max(from, 0.0), 0.0)));
    }
    playing = playing && (loop || to <= duration);
    // Has to come last, as EmitStream measures the way travelled from the previous position.
    lastPosition = Owner()->Position();
}

void ParticleSystem::EmitBursts(double from, double to) {
    const auto emitIfDue = [&](double time, int count) {
        if (loop && duration > 0 && from > time) {
            // Moves the burst to its first repeat that is not before the frame: time 0.5 with
            // duration 2 and a frame from 3 gives 0.5 + 2 * 2 = 4.5.
            time += std::ceil((from - time) / duration) * duration;
        }
        // The start counts and the end does not, so a burst that falls on the border of two frames
        // comes once.
        if (from <= time && time < to) {
            Emit(count);
        }
    };
    emitIfDue(0, burst);
    for (const Burst& timed : bursts) {
        emitIfDue(timed.time, timed.count);
    }
}

void ParticleSystem::EmitStream(float seconds) {
    // Births are spread back over the frame and along the way travelled, so a fast emitter leaves no clumps.
    const Vec3 wayBack = lastPosition ? *lastPosition - Owner()->Position() : Vec3();
    // Carries fractions over: rate 10 for 0.25 seconds owes 2.5, which gives two births now and
    // leaves 0.5.
    owed += rate * seconds + ratePerUnit * glm::length(wayBack);
    const int count = std::min(TruncateToInt(owed), maxParticles);
    // Keeps only the fraction, so births cut off by maxParticles are not made up for later.
    owed -= std::floor(owed);
    for (int i = 0; i < count; ++i) {
        // Four births lie 0, 0.25, 0.5 and 0.75 of the frame back, so none falls on the frame's
        // very start.
        const float back = static_cast<float>(i) / static_cast<float>(count);
        Spawn(clock - back * seconds, wayBack * back);
    }
}

void ParticleSystem::Spawn(double born, Vec3 shift) {
    if (Count(particles) >= maxParticles) {
        return;
    }
    // The draws come from one random stream in the order written, shape first, so reordering the
    // fields changes the particles that a seed gives.
    const Ray start = DrawFromShape();
    Particle particle{.born = born,
                      .life = Draw(lifetime),
                      .size = Draw(size),
                      .angle = Draw(angle),
                      .spin = Draw(spin),
                      .scale = 1,
                      .origin = start.origin,
                      .velocity = start.direction * Draw(speed),
                      .axis = random.Direction(),
                      .colour = colours.empty() ? colour : colour * colours[random.Int(0, Count(colours))]};
    // Fixes the particle in the world, so that later moves of the owner do not carry it along.
    // Local ones keep scale 1 and ignore the shift, as Flight applies the owner's transform when
    // they are drawn.
    if (!local) {
        particle.scale = std::abs(Owner()->WorldScale().x);
        particle.origin = Owner()->ToWorld(particle.origin) + shift;
        particle.velocity = Owner()->Rotation() * particle.velocity * particle.scale;
    }
    particles.push_back(particle);
}

Ray ParticleSystem::DrawFromShape() {
    // A mesh with indices takes precedence over shape.
    if (shapeMesh && !shapeMesh->Data().indices.empty()) {
        const MeshData& data = shapeMesh->Data();
        // Picks a whole triangle, each as likely as the next whatever its area: 12 indices give a
        // first of 0, 3, 6 or 9.
        const int first = 3 * random.Int(0, Count(data.indices) / 3);
        const auto corner = [&](int i) -> const Vertex& { return data.vertices[data.indices[first + i]]; };
        const Vec3 onEdge = Lerp(corner(1).position, corner(2).position, random.Float());
        // The square root spreads points evenly over the triangle; a plain random share would
        // crowd them at corner 0.
        return {Lerp(corner(0).position, onEdge, std::sqrt(random.Float())), corner(0).normal};
    }

    const float turn = random.Float(0, 2 * pi);
    const Vec3 outwards(std::cos(turn), 0, std::sin(turn));
    // Evens out a disc: a quarter of the draws fall within half the radius, which holds a quarter
    // of the area.
    const float offCentre = std::sqrt(random.Float());
    Vec3 anyWay = random.Direction();
    switch (shape) {
        case Shape::Cone: {
            // The lean grows with the distance from the centre: straight up in the middle, the
            // full coneAngle at the rim.
            const float lean = glm::radians(coneAngle) * offCentre;
            return {outwards * (radius * offCentre), Axis::up * std::cos(lean) + outwards * std::sin(lean)};
        }
        case Shape::Box: return {box * (Vec3{random.Float(), random.Float(), random.Float()} - 0.5f), Axis::up};
        case Shape::Disc: return {outwards * (radius * offCentre), outwards};
        case Shape::Ring: return {outwards * radius, outwards};
        // Folds the lower half of the sphere onto the upper.
        case Shape::Dome: anyWay.y = std::abs(anyWay.y); break;
        case Shape::Sphere: break;
    }
    return {anyWay * (radius * offCentre), anyWay};
}

// Any other ending leaves the object as it is, ready for another Play.
void ParticleSystem::Finish() {
    if (whenDone == Ending::Deactivate) {
        Owner()->SetActive(false);
    } else if (whenDone == Ending::Destroy) {
        Owner()->Destroy();
    }
}
