#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

// Bases that give a component one process-wide instance, reached through `Instance()`. They differ in where a missing
// instance comes from, whether it outlives its scene, and whether a second copy removes itself. The game's own managers
// keep their own `instance` fields; these serve the developer tools. A destroyed instance tests as absent, so the next
// `Instance()` finds or makes a new one.

namespace singletons {

/// The resources hold T's template or asset under the name of T's class.
template <class T>
std::string ResourcePath() {
    return TypeInfo::NameOf(typeid(T));
}

/// A copy of T's template that outlives its scene.
template <class T>
Ref<T> MakeFromTemplate() {
    const std::string path = ResourcePath<T>();
    const Ref<Object> original = Resources::Load<Object>(path);
    if (!original) {
        throw Error("There is no template {} in the resources", path);
    }
    const Ref<Object> copy = Instantiate(original);
    copy->KeepAcrossScenes();
    const Ref<T> found = copy->GetInChildren<T>(Search::All);
    if (!found) {
        throw Error("The template {} has no {}", path, path);
    }
    return found;
}

}  // namespace singletons

/// Made from its template when first asked for, or taken from the first copy created; later copies remove themselves.
template <class T>
class CustomSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (!instance) {
            // Creating the copy claims it, unless its template is switched off.
            const Ref<T> made = singletons::MakeFromTemplate<T>();
            if (!instance) {
                Adopt(made);
            }
        }
        return instance;
    }
    static bool InstanceExists() { return static_cast<bool>(instance); }

protected:
    virtual void OnCreation() = 0;

    void OnCreate() override {
        if (instance && instance.Get() != this) {
            Owner()->Destroy();
            return;
        }
        Adopt(static_cast<T*>(this));
    }

private:
    static void Adopt(Ref<T> chosen) {
        instance = chosen;
        chosen->Owner()->KeepAcrossScenes();
        static_cast<CustomSingleton&>(*chosen).OnCreation();
    }

    static inline Ref<T> instance;
};

/// Found in the loaded scenes, or made on a new object named after T, when first asked for. It outlives its scene, and
/// later copies remove themselves.
template <class T>
class PersistentSelfGeneratingSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (!instance) {
            Ref<T> found = Object::FindFirst<T>();
            if (!found) {
                found = Object::Create(singletons::ResourcePath<T>())->template Add<T>();
            }
            instance = found;
            found->Owner()->KeepAcrossScenes();
            static_cast<PersistentSelfGeneratingSingleton&>(*found).OnCreation();
        }
        return instance;
    }
    static bool InstanceExists() { return static_cast<bool>(instance); }

protected:
    /// Only an instance that was asked for gets this; one that claimed itself at creation does not.
    virtual void OnCreation() {}

    void OnCreate() override {
        if (ClaimInstance(instance)) {
            Owner()->KeepAcrossScenes();
        }
    }

private:
    static inline Ref<T> instance;
};

/// Found in the loaded scenes when first asked for, or the first copy created. It lives as long as its scene, and a
/// second copy stays.
template <class T>
class SingletonMono : public Component {
public:
    static Ref<T> Instance() {
        if (!instance) {
            if (const Ref<T> found = Object::FindFirst<T>()) {
                instance = found;
                static_cast<SingletonMono&>(*found).OnCreation();
            }
        }
        return instance;
    }
    static bool InstanceExists() { return static_cast<bool>(instance); }

protected:
    virtual void OnCreation() = 0;

    void OnCreate() override {
        if (!instance) {
            instance = static_cast<T*>(this);
            OnCreation();
        }
    }

private:
    static inline Ref<T> instance;
};

/// Found in the loaded scenes when first asked for, or the first copy created. It outlives its scene, and later copies
/// remove themselves.
template <class T>
class SingletonMonoPersistent : public Component {
public:
    static Ref<T> Instance() {
        if (!instance) {
            if (const Ref<T> found = Object::FindFirst<T>()) {
                instance = found;
                found->Owner()->KeepAcrossScenes();
                static_cast<SingletonMonoPersistent&>(*found).OnCreation();
            }
        }
        return instance;
    }
    static bool InstanceExists() { return static_cast<bool>(instance); }

protected:
    virtual void OnCreation() = 0;

    void OnCreate() override {
        if (ClaimInstance(instance)) {
            Owner()->KeepAcrossScenes();
            OnCreation();
        }
    }

private:
    static inline Ref<T> instance;
};

/// Made from its template when first asked for; it outlives its scene. A copy that is not asked for is left alone.
template <class T>
class SingletonMonoPrefab : public Component {
public:
    static Ref<T> Instance() {
        if (!instance) {
            instance = singletons::MakeFromTemplate<T>();
            static_cast<SingletonMonoPrefab&>(*instance).OnCreation();
        }
        return instance;
    }
    static bool InstanceExists() { return static_cast<bool>(instance); }

protected:
    virtual void OnCreation() = 0;

private:
    static inline Ref<T> instance;
};

/// An asset of the resources, loaded when first asked for and never copied.
template <class T>
class SingletonMonoResource {
public:
    static Ref<T> Instance() {
        if (!instance) {
            instance = Resources::Load<T>(singletons::ResourcePath<T>());
            if (!instance) {
                throw Error("There is no {} in the resources", singletons::ResourcePath<T>());
            }
        }
        return instance;
    }

private:
    static inline Ref<T> instance;
};
