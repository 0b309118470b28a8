/*
 * Shows or hides a notch's lit part; enabling puts it out, so light a notch after enabling it.
 */
#include "ui/endofround/EOR_ChestBarNotch.h"

#include "engine/Engine.h"

void EOR_ChestBarNotch::Describe(Schema<EOR_ChestBarNotch>& schema) {
    schema.Field("activeContainer", &EOR_ChestBarNotch::activeContainer);
}
REGISTER_TYPE(EOR_ChestBarNotch);

void EOR_ChestBarNotch::OnEnable() {
    Toggle(false);
}

void EOR_ChestBarNotch::Toggle(bool lit) {
    activeContainer->SetActive(lit);
}
