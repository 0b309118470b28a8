/*
 * Links the climber's trigger contacts to the vines. VineGrabber passes a caught vine to its
 * CliffGame; PlayerAttached and PlayerDetached then switch the swing that OnFrame carries out.
 */
#include "devtools/prototypes/Vine.h"

#include "devtools/prototypes/CliffGame.h"
#include "devtools/prototypes/OrvinsKitManager.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"

void Vine::Describe(Schema<Vine>& schema) {
    schema.Field("leaves", &Vine::leaves)
        .Field("AttachPoint", &Vine::AttachPoint)
        .Field("GotoTrans", &Vine::GotoTrans)
        .Field("GotoSpeed", &Vine::GotoSpeed)
        .Method("PlayerAttached", &Vine::PlayerAttached)
        .Method("PlayerDetached", &Vine::PlayerDetached);
}
REGISTER_TYPE(Vine);

void Vine::OnStart() {
    // Read once, so later movement of GotoTrans does not shift the goal.
    GotoDirection = GotoTrans->Rotation();
}

void Vine::OnFrame() {
    if (GotPlayer) {
        // Each frame turns by a fraction of what remains, so the swing slows as it nears the pose.
        Owner()->SetRotation(Slerp(Owner()->Rotation(), GotoDirection, Time::Delta() * GotoSpeed));
    }
}

void Vine::PlayerAttached() {
    // With the box off, the vine cannot be caught again while held; PlayerDetached does not turn
    // it back on.
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) {
        box->SetEnabled(false);
    }
    if (leaves) {
        Instantiate(leaves, AttachPoint->Position(), Quat());
    }
    GotPlayer = true;
}

void VineGrabber::Describe(Schema<VineGrabber>& schema) {
    schema.Field("myCharacter", &VineGrabber::myCharacter);
}
REGISTER_TYPE(VineGrabber);

void VineGrabber::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Booster")) {
        Log::Info("grabbed");
        // A booster without a Vine is logged but otherwise ignored.
        if (const Ref<Vine> vine = other.Owner()->Get<Vine>()) {
            myCharacter->HaveGrabbedVine(vine);
        }
    }
    if (other.HasTag("EnemyKiller")) {
        OrvinsKitManager::instance->GoBackToMenu();
    }
}

void VineManager::Describe(Schema<VineManager>& schema) {
    schema.Field("ListOfVines", &VineManager::ListOfVines).Field("CurrentVineINDEX", &VineManager::CurrentVineINDEX);
}
REGISTER_TYPE(VineManager);
