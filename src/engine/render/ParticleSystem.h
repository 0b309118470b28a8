#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

/// A number drawn for each particle: `2` or `[1, 3]`.
struct Spread {
    float low = 0, high = 0;
};
void Read(const Value& value, Spread& spread);

/// Sprites or small meshes that fly, grow and fade. A particle's place is a formula of its age, so particles that are
/// not drawn cost nothing. The object's scale scales the whole effect.
class ParticleSystem final : public Renderer {
public:
    /// Cones, domes and boxes emit upwards, along the object's y; discs and rings lie flat and emit outwards.
    NESTED_ENUM(Shape, Sphere, Dome, Cone, Box, Disc, Ring);
    /// `Flat` lies in the object's x-z plane, and `Upright` in its x-y plane.
    NESTED_ENUM(Facing, Camera, Velocity, Flat, Upright);
    NESTED_ENUM(Ending, Stay, Deactivate, Destroy);

    struct Burst {
        static void Describe(Schema<Burst>& schema);

        float time = 0;
        int count = 0;
    };

    static void Describe(Schema<ParticleSystem>& schema);

    // These three also act on the systems below its object.
    void Play();   ///< Starts from the beginning, unless it is emitting already.
    void Stop();   ///< Living particles play out.
    void Clear();  ///< Removes the living particles.

    void Emit(int count);
    bool IsPlaying() const { return playing || !particles.empty(); }
    int ParticleCount() const { return Count(particles); }
    /// Two opposite corners of each living particle, in world space.
    std::vector<Vec3> Outline() const;

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

    bool emitting = true;  ///< While off it plays on without making particles.
    Color colour;          ///< Of new particles.
    Ref<Mesh> shapeMesh;   ///< When given, particles start on its surface.
    float rate = 0;        ///< Particles a second.

private:
    struct Particle {
        double born;
        float life, size, angle, spin, scale;
        Vec3 origin, velocity, axis;
        Color colour;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnWorldShifted(Vec3 offset) override;
    std::string_view DefaultMaterial() const override { return mesh ? "lit" : "fx_soft"; }

    void Restart();
    void Advance(float seconds);
    void EmitBursts(double from, double to);
    void EmitStream(float seconds);
    void Spawn(double born, Vec3 shift);
    Ray DrawFromShape();
    float Draw(Spread spread) { return random.Float(spread.low, spread.high); }
    void Finish();

    /// Where a particle is and how it moves, in world space.
    Ray Flight(const Particle& particle, float age) const;
    void SubmitSprites(DrawQueue& queue, const Material& used) const;
    void SubmitMeshes(DrawQueue& queue, const Material& used) const;
    float SizeAt(const Particle& particle, float share) const;
    Color ColourAt(const Particle& particle, float share) const;

    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;  ///< A loop starts as if it had been running.
    bool playOnEnable = true;
    bool unscaledTime = false;
    bool local = false;  ///< Particles move with the object.
    Ending whenDone = Ending::Stay;
    int maxParticles = 300;

    int burst = 0;  ///< At the start of each cycle.
    std::vector<Burst> bursts;
    float ratePerUnit = 0;  ///< Particles for each unit that the object travels.

    Shape shape = Shape::Sphere;
    float radius = 0;
    float coneAngle = 25;
    Vec3 box{1};

    Spread lifetime{1, 1}, speed, size{1, 1}, angle, spin;
    std::vector<Color> colours;  ///< Each particle takes one.
    Gradient colourOverLife;
    Curve sizeOverLife;
    float gravity = 0;
    float drag = 0;     ///< The rate at which the starting speed dies away.
    Vec3 drift;         ///< A steady velocity.
    float flutter = 0;  ///< How far particles wander from their path.
    float orbit = 0;    ///< Degrees a second around the object's y; for local particles.

    Facing facing = Facing::Camera;
    float aspect = 1;   ///< Height over width.
    float stretch = 0;  ///< Seconds of travel added to the length of a sprite that faces its velocity.
    Ref<Mesh> mesh;     ///< Tumbling meshes in place of sprites.

    std::vector<Particle> particles;
    RandomStream random;
    double clock = 0;
    double startedAt = 0;
    float owed = 0;  ///< The fraction of a particle that the stream has not emitted yet.
    std::optional<Vec3> lastPosition;
    bool playing = false;
};
