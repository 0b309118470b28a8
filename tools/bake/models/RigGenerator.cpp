/*
 * Turns a model's skeleton into a tree of scene objects beneath the one that holds the `rig` word.
 * GenerateRig composes the model only to learn its bones, then AddBonesBelow and BoneObject call
 * each other down the tree.
 */
#include "bake/models/Composer.h"

namespace {

Value BoneObject(const Skeleton& skeleton, int index, const Value& attachments);

// Looks through the whole list for the bones whose parent is `parent`, with -1 for the roots. It
// starts from the children already there, so attached objects stay in front of the bones.
void AddBonesBelow(Value& object, const Skeleton& skeleton, int parent, const Value& attachments) {
    Value children = object["children"].Items();
    for (int i = 0; i < Count(skeleton.bones); ++i) {
        if (skeleton.bones[i].parent == parent) {
            children.Add(BoneObject(skeleton, i, attachments));
        }
    }
    object.Set("children", std::move(children));
}

Value BoneObject(const Skeleton& skeleton, int index, const Value& attachments) {
    const Skeleton::Bone& bone = skeleton.bones[index];
    Value object = Value::Map();
    object.Set("name", bone.name);
    // Bones hold positions in the model's space, but a child object needs its offset: a bone at
    // height 1.4 under one at 1 gets 0.4.
    object.Set("pos", bone.position - (bone.parent < 0 ? Vec3() : skeleton.bones[bone.parent].position));
    object.Set("children", attachments[bone.name].Items());
    AddBonesBelow(object, skeleton, index, attachments);
    return object;
}

/// `rig: hero`, or `rig: {model: hero, attach: {hand_r: [objects]}}`: a skinned renderer, and an object for each bone.
void GenerateRig(const Value& arguments, Value& object, BakeContext& context) {
    const Value settings = arguments.IsText() ? Value(Value::Map{{"model", arguments}}) : arguments;
    settings.AllowOnly({"model", "material", "attach"});
    const Value& name = settings.Require("model");
    const Value& model = context.Find("model", name).body;
    Composer composer(context, 0);
    composer.Compose(Substitute(model, BindParameters(model, {})));
    // A misspelt bone would otherwise lose its attachments silently, as BoneObject looks them up
    // by name.
    for (const auto& [bone, attached] : settings["attach"].Entries()) {
        if (composer.skeleton.IndexOf(bone) < 0) {
            attached.Fail("model '{}' has no bone '{}'", name.Text(), bone);
        }
    }

    Value renderer = Value::Map{{"mesh", name}};
    if (settings.Has("material")) {
        renderer.Set("material", settings["material"]);
    }
    Merge(object, Value::Map{{"SkinnedMeshRenderer", renderer}});
    AddBonesBelow(object, composer.skeleton, -1, settings["attach"]);
}

}  // namespace

REGISTER_GENERATOR("rig", GenerateRig);
