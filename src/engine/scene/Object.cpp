/*
 * Keeps the scene tree and the transforms in it. Parents own their children and components through
 * raw pointers, and parentless scene objects sit in a separate root list. `Attach` and `Detach`
 * make the structural changes, after which `Lifecycle::Refresh` brings the component callbacks up
 * to date. World poses are cached: a change marks the subtree stale, and the next read recomputes
 * from the parent down.
 */
#include "engine/scene/Object.h"

#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Schema.h"

namespace {

// One counter for all trees, so a change anywhere moves it.
uint64_t treeVersion = 0;

// Never freed: a program that ends without clearing its scene still owns its objects.
std::vector<Object*>& SceneRoots() {
    static auto* roots = new std::vector<Object*>;
    return *roots;
}

// Depth first, an object before its children. One that is off hides its whole subtree, as nothing
// below it can be live.
template <class Predicate>
Object* FindActive(std::span<Object* const> objects, const Predicate& matches) {
    for (Object* object : objects) {
        if (!object->ActiveInScene()) {
            continue;
        }
        if (Object* found = matches(*object) ? object : FindActive(object->ChildView(), matches)) {
            return found;
        }
    }
    return nullptr;
}

// Compares from the last step upwards. "A/B" fits a B directly under an A at any depth; "/A/B"
// comes down to "/A", whose slash at 0 also demands that A has no parent.
bool PathEndsWith(const Object& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (object.name != path.substr(slash + 1)) {
        return false;
    }
    if (slash == std::string_view::npos) {
        return true;
    }
    return slash == 0 ? !object.Parent() : object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, slash));
}

/// Division in which a collapsed axis gives 0.
Vec3 DivideByScale(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
    }
    return vector;
}

}  // namespace

void Object::Describe(Schema<Object>& schema) {
    schema.Method("SetActive", &Object::SetActive).Method("Destroy", &Object::Destroy);
}
REGISTER_TYPE(Object);

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    auto* object = new Object(std::move(name));
    object->Attach(parent.Get());
    Lifecycle::Refresh(std::array{object});
    return object;
}

Ref<Object> Object::Find(std::string_view path) {
    return FindActive(Roots(), [path](const Object& object) { return PathEndsWith(object, path); });
}

Ref<Object> Object::FindWithTag(std::string_view tag) {
    return FindActive(Roots(), [tag](const Object& object) { return object.tag == tag; });
}

std::span<Object* const> Object::Roots() {
    return SceneRoots();
}

// Runs no lifecycle callbacks, and does not leave the parent's list: `Detach` must come first.
Object::~Object() {
    for (const Component* component : components) {
        delete component;
    }
    for (const Object* child : children) {
        delete child;
    }
}

void Object::SetActive(bool value) {
    if (active != value) {
        active = value;
        TreeChanged();
        Lifecycle::Refresh(std::array{this});
    }
}

bool Object::IsTemplate() const {
    // A dying object has also lost `sceneRoot` through `Detach`, so `dying` tells it from a
    // template.
    return parent ? parent->IsTemplate() : !sceneRoot && !dying;
}

void Object::Destroy() {
    DestroyAfter(0);
}

void Object::DestroyAfter(float gameSeconds) {
    if (!parent && IsTemplate()) {
        throw Error("The template '{}' cannot be destroyed", name);
    }
    // A delayed object is not marked yet, so its components can still be enabled and started until
    // its time comes.
    doomed = doomed || gameSeconds <= 0;
    Lifecycle::Doom(*this, gameSeconds > 0 ? Time::PreciseNow() + gameSeconds : 0);
}

void Object::DestroyNow() {
    // Brings in the template check and the `doomed` mark. The entry it queues does no harm later,
    // because its reference has expired by then.
    Destroy();
    Lifecycle::Destroy(std::array{this});
}

Ref<Object> Object::Root() {
    return parent ? parent->Root() : this;
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    if (newParent.Get() == parent || dying) {
        return;
    }
    // A loop of parents would make the recursive walks endless, and a template's top object has to
    // stay where it is. `newParent` cannot be null in the message: for an object without a parent,
    // null has already returned above.
    if ((newParent && newParent->IsWithin(*this)) || (!parent && !sceneRoot)) {
        throw Error("'{}' cannot be put under '{}'", name, newParent->name);
    }
    // Copied before `Detach`, since the world pose depends on the old parent.
    const Pose before = World();
    Detach();
    Attach(newParent.Get());
    if (keep == Keep::World) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        SetLocalScale(parent ? DivideByScale(before.scale, parent->WorldScale()) : before.scale);
    }
    Lifecycle::Refresh(std::array{this});
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : SceneRoots();
}

void Object::Attach(Object* newParent) {
    parent = newParent;
    sceneRoot = !parent;
    // Moving to another parent therefore drops an earlier `KeepAcrossScenes`.
    persistent = false;
    Siblings().push_back(this);
    MarkMoved();
    TreeChanged();
}

void Object::Detach() {
    // Must come before `parent` is cleared, because `Siblings` picks the list by it.
    std::erase(Siblings(), this);
    parent = nullptr;
    sceneRoot = false;
    TreeChanged();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children) {
        // The first child of that name decides: if it lacks the rest of the path, later children
        // of the same name are not tried.
        if (child->name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
        }
    }
    return {};
}

Ref<Object> Object::FindDescendant(std::string_view wanted) const {
    for (Object* child : children) {
        if (const Ref<Object> found = child->name == wanted ? child : child->FindDescendant(wanted)) {
            return found;
        }
    }
    return {};
}

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = Siblings();
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    // An object in no list, such as a template's top, also gives 0.
    return found == siblings.end() ? 0 : static_cast<int>(found - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    if (std::erase(siblings, this) > 0) {
        // The index applies after the removal: moving A to 2 in [A, B, C] leaves [B, C] and gives
        // [B, C, A].
        siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
        TreeChanged();
    }
}

void Object::MoveToLastSibling() {
    SetSiblingIndex(Count(Siblings()));
}

std::string Object::Path() const {
    return (parent ? parent->Path() : "") + "/" + name;
}

uint64_t Object::TreeVersion() {
    return treeVersion;
}

void Object::TreeChanged() {
    ++treeVersion;
}

void Object::SetLocalPosition(Vec3 position) {
    if (local.position != position) {
        local.position = position;
        MarkMoved();
    }
}

void Object::SetLocalRotation(Quat rotation) {
    if (local.rotation != rotation) {
        local.rotation = rotation;
        MarkMoved();
    }
}

void Object::SetLocalScale(Vec3 scale) {
    if (local.scale != scale) {
        local.scale = scale;
        MarkMoved();
    }
}

Mat4 Object::WorldMatrix() const {
    const Pose& pose = World();
    return ComposeMatrix(pose.position, pose.rotation, pose.scale);
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off.
    // Normalizing keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    const Pose& pose = World();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Pose& pose = World();
    // Undoes `ToWorld` in reverse order: position, rotation, then scale. On an axis scaled to 0
    // the answer is 0.
    return DivideByScale(glm::conjugate(pose.rotation) * (worldPoint - pose.position), pose.scale);
}

void Object::RefreshWorld() const {
    world = local;
    if (parent) {
        // These reads refresh stale ancestors first, so a fresh pose does not end up below a stale
        // one. `MarkMoved` relies on that to stop early.
        world = {parent->ToWorld(local.position), parent->Rotation() * local.rotation,
                 parent->WorldScale() * local.scale};
    }
    worldStale = false;
}

void Object::MarkMoved() {
    // Below a stale object everything is stale already.
    if (std::exchange(worldStale, true)) {
        return;
    }
    for (Object* child : children) {
        child->MarkMoved();
    }
    // Reached only when the pose goes from fresh to stale, so several moves without a read of the
    // world pose in between give one `OnTransformChanged`.
    if (watched) {
        for (Component* component : components) {
            component->OnTransformChanged();
        }
    }
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(component.release());
    // Set before the refresh, which reads the owner's `live` flag. On an object that is off, the
    // component is stored but not yet created.
    added.owner = this;
    TreeChanged();
    Lifecycle::Refresh(added);
    return added;
}
