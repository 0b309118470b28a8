#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

class Component;
template <class T>
class Schema;

/// What stays as it is when an object changes parent.
enum class Keep { World, Local };

/// Whether a search also looks at objects that are switched off.
enum class Search { Active, All };

/// A node of the scene tree, or of a template: a transform with components.
class Object final : public Entity {
public:
    static void Describe(Schema<Object>& schema);

    /// A new, empty, active object in the scene, or in the parent's template.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});

    // Searches of the scene's active objects. A path is "Name", "Parent/Name" or, from a root, "/Root/Name".
    static Ref<Object> Find(std::string_view path);
    static Ref<Object> FindWithTag(std::string_view tag);
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::Active);
    template <class T>
    static Ref<T> FindFirst(Search search = Search::Active);
    static std::span<Object* const> Roots();

    ~Object() override;

    /// The object's own flag.
    bool Active() const { return active; }
    /// Whether it is in the scene and active, and all its ancestors are too.
    bool ActiveInScene() const { return live; }
    void SetActive(bool value);
    bool IsTemplate() const;

    /// Takes effect at the end of the frame, for the whole subtree.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyNow();
    bool IsDoomed() const { return doomed; }
    /// Lets a root survive scene loads.
    void KeepAcrossScenes() { persistent = true; }

    Ref<Object> Parent() const { return parent; }
    Ref<Object> Root();
    void SetParent(Ref<Object> newParent, Keep keep = Keep::World);
    bool IsWithin(const Object& ancestor) const;  ///< True of the object itself too.
    int ChildCount() const { return Count(children); }
    Ref<Object> Child(int index) const { return At(children, index); }
    /// A snapshot, so the loop may change the tree.
    std::vector<Ref<Object>> Children() const { return {children.begin(), children.end()}; }
    /// The live list, for walks that change nothing.
    std::span<Object* const> ChildView() const { return children; }
    Ref<Object> FindChild(std::string_view path) const;       ///< "Child/Grandchild"; inactive ones too.
    Ref<Object> FindDescendant(std::string_view name) const;  ///< Depth first; inactive ones too.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  ///< Clamped.
    void MoveToFirstSibling() { SetSiblingIndex(0); }
    void MoveToLastSibling();
    std::string Path() const;
    /// Moves on whenever any object is created, destroyed, switched, reparented or reordered.
    static uint64_t TreeVersion();

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEuler() const { return ToEuler(local.rotation); }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const { return World().scale; }  ///< Scales multiply axis by axis: nothing is ever skewed.
    Mat4 WorldMatrix() const;
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void Rotate(Vec3 localDegrees) { SetLocalRotation(glm::normalize(local.rotation * FromEuler(localDegrees))); }
    void LookAt(Vec3 point, Vec3 up = Axis::up) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// The first component that is a `T`; absent when there is none.
    template <class T>
    Ref<T> Get() const {
        return TryGet<T>();
    }
    /// `Get` for use at once; `T` may also be an interface.
    template <class T>
    T* TryGet() const;
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    /// These look at this object first, whether it is active or not.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const;
    template <class T>
    Ref<T> GetInParents() const;
    std::span<Component* const> Components() const { return components; }

    /// On an active object the new component is created and enabled at once.
    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);

    /// Calls `action(component)` on each component, disabled ones included. An error ends only that call, and is
    /// logged as one of the component's `call`.
    template <class Action>
    void Notify(std::string_view call, Action&& action) {
        for (size_t i = 0; i < components.size(); ++i) {
            Guarded(*components[i], call, [&] { action(*components[i]); });
        }
    }

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

private:
    friend class Component;
    friend class Lifecycle;
    friend class Routine;
    friend class TreeBuilder;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    explicit Object(std::string name) : name(std::move(name)) {}

    const Pose& World() const {
        if (worldStale) {
            RefreshWorld();
        }
        return world;
    }
    void RefreshWorld() const;
    void MarkMoved();
    static void TreeChanged();
    std::vector<Object*>& Siblings() const;
    void Attach(Object* newParent);
    void Detach();
    template <class T>
    static T* Cast(Component* component);
    template <class T>
    void Collect(std::vector<Ref<T>>& found, Search search) const;

    Pose local;
    mutable Pose world;
    Object* parent = nullptr;
    std::vector<Object*> children;       ///< Owned.
    std::vector<Component*> components;  ///< Owned.
    uint32_t deactivations = 0;
    mutable bool worldStale = true;
    bool watched = false;  ///< A component wants to hear of moves.
    bool active = true;
    bool live = false;
    bool sceneRoot = false;
    bool persistent = false;
    bool doomed = false;  ///< It goes at the end of the frame.
    bool dying = false;   ///< It is going now.
};

/// A deep copy in the scene, with the original's name and local placement. References inside the copy lead to the
/// copy. Its components are created and enabled before this returns.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {});
/// The same, placed in world space.
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent = {});

/// Copies the component's object, and returns the copy's component.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Object> parent = {}) {
    return Instantiate(original->Owner(), parent)->template Get<T>();
}
template <class T>
Ref<T> Instantiate(Ref<T> original, Vec3 position, Quat rotation, Ref<Object> parent = {}) {
    return Instantiate(original->Owner(), position, rotation, parent)->template Get<T>();
}

template <class T>
T* Object::TryGet() const {
    for (Component* component : components) {
        if (T* match = Cast<T>(component)) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::GetAll() const {
    std::vector<Ref<T>> found;
    for (Component* component : components) {
        if (T* match = Cast<T>(component)) {
            found.emplace_back(match);
        }
    }
    return found;
}

template <class T>
Ref<T> Object::GetInChildren(Search search) const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) {
        if (children[i]->active || search == Search::All) {
            found = children[i]->GetInChildren<T>(search);
        }
    }
    return found;
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(Search search) const {
    std::vector<Ref<T>> found;
    Collect(found, search);
    return found;
}

template <class T>
Ref<T> Object::GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
}

template <class T>
std::vector<Ref<T>> Object::FindAll(Search search) {
    std::vector<Ref<T>> found;
    for (const Object* root : Roots()) {
        if (root->active || search == Search::All) {
            root->Collect(found, search);
        }
    }
    return found;
}

template <class T>
Ref<T> Object::FindFirst(Search search) {
    const std::vector<Ref<T>> found = FindAll<T>(search);
    return found.empty() ? Ref<T>() : found.front();
}

template <class T>
void Object::Collect(std::vector<Ref<T>>& found, Search search) const {
    for (Component* component : components) {
        if (T* match = Cast<T>(component)) {
            found.emplace_back(match);
        }
    }
    for (const Object* child : children) {
        if (child->active || search == Search::All) {
            child->Collect(found, search);
        }
    }
}
