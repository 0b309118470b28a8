/*
 * Creates the failure message from a resource, keeps it across scene changes and fills in the name
 * of the broken file, doing nothing if a notice is already up or the resource does not load.
 */
#include "foundation/boot/LoadFailureNotice.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "foundation/localisation/UILocLabelBase.h"

void LoadFailureNotice::Describe(Schema<LoadFailureNotice>& schema) {
    schema.Field("message", &LoadFailureNotice::message).Method("Quit", &Device::RequestQuit);
}

REGISTER_TYPE(LoadFailureNotice);

void LoadFailureNotice::Show(LocIDs text, const std::string& detail) {
    const Ref<LoadFailureNotice> notice = Resources::Load<LoadFailureNotice>("LoadFailureNotice");
    if (shown || !notice) {
        return;
    }
    shown = Instantiate(notice);
    shown->Owner()->KeepAcrossScenes();
    shown->message->SetSubstituteStrings({detail}, false);
    shown->message->SetCSVLineNo(text);
}
