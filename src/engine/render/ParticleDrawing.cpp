/*
 * Works out where particles are, and how large and what colour, from their values at birth and
 * their age, and adds them to the draw queue as meshes or quads. Nothing is stepped from frame to
 * frame: Flight is a closed formula, so these methods leave the particles unchanged. WorldBounds
 * estimates the reach from the settings instead of calling Flight, so a new force in Flight needs
 * its counterpart there.
 */
#include "engine/render/DrawQueue.h"
#include "engine/render/ParticleSystem.h"

// The direction of the returned ray is the velocity, not a unit vector; callers take speed as well
// as heading from it. Flutter shifts the position but is left out of the velocity.
Ray ParticleSystem::Flight(const Particle& particle, float age) const {
    constexpr float flutterSpeed = 3;
    const float speedLeft = std::exp(-drag * age);
    // The integral of the decaying speed: with drag 2, after one second, (1 - 0.135) / 2 = 0.43 of
    // the undragged way. Without drag that would divide by zero, so the age itself serves.
    const float travel = drag > 0 ? (1 - speedLeft) / drag : age;
    const Vec3 fall = Axis::down * gravity * age;
    // Half the fall speed times the age is the distance fallen: gravity 10 gives a speed of 20
    // after 2 seconds, and 20 units.
    Vec3 position = particle.origin + particle.velocity * travel + (drift + fall / 2.0f) * (age * particle.scale);
    Vec3 velocity = particle.velocity * speedLeft + (drift + fall) * particle.scale;
    if (flutter != 0) {
        const Vec3 phase = particle.axis * pi;
        const Vec3 pace = (1.0f + particle.axis * 0.4f) * flutterSpeed;
        // Subtracting the sine at birth makes the offset start at zero, so particles do not jump
        // away from their origin.
        position += (glm::sin(phase + pace * age) - glm::sin(phase)) * (flutter * particle.scale / 2);
    }
    if (!local) {
        // These were placed in the world at birth, so the owner's present place plays no part.
        return {position, velocity};
    }
    if (orbit != 0) {
        const Quat turn = AngleAxis(orbit * age, Axis::up);
        position = turn * position;
        // Turning adds its own speed at right angles to the arm. It needs the position that has
        // already been turned, so the order of these lines matters.
        velocity = turn * velocity + glm::cross(Axis::up * glm::radians(orbit), position);
    }
    return {Owner()->ToWorld(position), Owner()->Rotation() * (velocity * Owner()->WorldScale())};
}

float ParticleSystem::SizeAt(const Particle& particle, float share) const {
    // A local particle follows the owner's present scale; the others keep the scale they were born
    // with.
    const float scale = local ? std::abs(Owner()->WorldScale().x) : particle.scale;
    return particle.size * scale * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(share));
}

Color ParticleSystem::ColourAt(const Particle& particle, float share) const {
    return particle.colour * colourOverLife.Evaluate(share);
}

std::vector<Vec3> ParticleSystem::Outline() const {
    std::vector<Vec3> corners;
    for (const Particle& particle : particles) {
        const auto age = static_cast<float>(clock - particle.born);
        const Vec3 centre = Flight(particle, age).origin;
        const float half = SizeAt(particle, InverseLerp(0, particle.life, age)) / 2;
        // Two opposite corners are enough to span a box around the particle.
        corners.insert(corners.end(), {centre - half, centre + half});
    }
    return corners;
}

Bounds ParticleSystem::WorldBounds() const {
    // From the settings and the ends of the stream alone, as it is asked for far more often than particles are drawn.
    const Vec3 centre = Owner()->Position();
    Bounds bounds{centre, centre};
    if (particles.empty()) {
        return bounds;
    }
    if (!local) {
        // New particles are appended, so the front and the back hold origins from the two ends of
        // the path of a moving emitter.
        bounds.Include(particles.front().origin);
        bounds.Include(particles.back().origin);
    }
    const float life = lifetime.high;
    const float fastest = std::max(std::abs(speed.low), std::abs(speed.high)) + glm::length(drift);
    const float shapeReach = shapeMesh ? glm::length(shapeMesh->Extent().Size()) : radius + glm::length(box) / 2;
    // Assumes that all forces pull one way, and ignores drag: speed 2, gravity 1 and life 3 give
    // (2 + 1.5) * 3 = 10.5, before shape, size and flutter are added.
    const float reach = shapeReach + (fastest + std::abs(gravity) * life / 2) * life + 2 * size.high + flutter;
    const float margin = reach * std::abs(Owner()->WorldScale().x);
    return {bounds.min - margin, bounds.max + margin};
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    const Ref<Material> used = SharedMaterial();
    if (used && !particles.empty()) {
        mesh ? SubmitMeshes(queue, *used) : SubmitSprites(queue, *used);
    }
}

void ParticleSystem::SubmitMeshes(DrawQueue& queue, const Material& used) const {
    for (const Particle& particle : particles) {
        const auto age = static_cast<float>(clock - particle.born);
        const float share = InverseLerp(0, particle.life, age);
        const Ray flight = Flight(particle, age);
        const float turned = particle.angle + particle.spin * age;
        // For meshes, Facing::Camera means tumbling about the particle's own axis, without regard
        // to the view.
        const Quat rotation = facing == Facing::Camera     ? AngleAxis(turned, particle.axis)
                              : facing == Facing::Velocity ? LookRotation(flight.direction)
                                                           : Owner()->Rotation() * AngleAxis(turned, Axis::up);
        const Vec3 scale = SizeAt(particle, share) * Vec3(1, aspect, 1);
        queue.Add(*mesh, 0, used, ComposeMatrix(flight.origin, rotation, scale), ColourAt(particle, share));
    }
}

void ParticleSystem::SubmitSprites(DrawQueue& queue, const Material& used) const {
    const bool ownPlane = facing == Facing::Flat || facing == Facing::Upright;
    const Quat plane = ownPlane ? Owner()->Rotation() : queue.CurrentView().rotation;
    const Vec3 right = plane * Axis::right;
    const Vec3 up = plane * (facing == Facing::Flat ? Axis::forward : Axis::up);
    const Vec3 normal = glm::cross(up, right);

    // Room for exactly one quad per particle is asked for, so the loop has to write four vertices
    // for each and skip none.
    auto vertex = queue.AddQuads(used, particles.size()).begin();
    for (const Particle& particle : particles) {
        const auto age = static_cast<float>(clock - particle.born);
        const float share = InverseLerp(0, particle.life, age);
        const Ray flight = Flight(particle, age);
        Vec2 extent = SizeAt(particle, share) * Vec2(1, aspect);
        float turned = glm::radians(particle.angle + particle.spin * age);
        if (facing == Facing::Velocity) {
            const Vec3 seen = queue.CurrentView().ApparentMotion(flight.origin, flight.direction);
            const Vec2 heading(glm::dot(seen, right), glm::dot(seen, up));
            // Turns the quad's length along the heading: straight right, (1, 0), gives -90
            // degrees, at which along points to the right.
            turned = std::atan2(-heading.x, heading.y);
            extent.y += stretch * glm::length(heading);
        }
        const Vec3 across = (right * std::cos(turned) + up * std::sin(turned)) * extent.x;
        const Vec3 along = (up * std::cos(turned) - right * std::sin(turned)) * extent.y;
        const PackedColour shade = ColourAt(particle, share);
        // The corners go around the quad in order, as AppendQuadIndices expects; taking off 0.5
        // centres them on the particle.
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            *vertex++ = {flight.origin + across * (uv.x - 0.5f) + along * (uv.y - 0.5f), normal, uv, shade};
        }
    }
}
