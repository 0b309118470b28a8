/*
 * Keeps its object alive across scenes and starts the SDK bridge when it is created; Instance
 * makes that object on demand.
 */
#include "services/sdkbridge/QuendarPlugin.h"

#include "engine/Engine.h"
#include "services/publishing/PublishingServices.h"
#include "services/sdkbridge/QDPCore.h"

void QuendarPlugin::Describe(Schema<QuendarPlugin>& schema) {
    schema.Method("Test", &QuendarPlugin::Test);
}

REGISTER_TYPE(QuendarPlugin);

void QuendarPlugin::OnCreate() {
    existing = this;
    Owner()->KeepAcrossScenes();
    QDPCore::Setup();
}

Ref<QuendarPlugin> QuendarPlugin::Instance() {
    if (!existing) {
        Log::Info("No Quendar Plugin detected, spawning one");
        // `existing` is filled in by the new plugin's OnCreate, not by this method.
        Instantiate(Resources::Load<Object>("Quendar"));
        Breadcrumb("Calling Publishing Services Setup");
        PublishingServices::Instance->Setup();
    }
    return existing;
}

void QuendarPlugin::Test() {
    Log::Info("Setup functional");
}
