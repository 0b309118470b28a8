#pragma once

#include "ui/framework/PopupMessageBase.h"

/// Lets a button open a pop-up layout with its own texts.
class PopupWindowNotifier final : public Component {
public:
    static void Describe(Schema<PopupWindowNotifier>& schema);

    void ShowPopup();

private:
    PopupIDs popupID = PopupIDs::Default;
};

/// Lets a button open a pop-up that is authored in full.
class PopupWindowNotifierWithPopulate final : public Component {
public:
    static void Describe(Schema<PopupWindowNotifierWithPopulate>& schema);

    void ShowPopup();

private:
    PopupInfo popupInfo;
};

/// Lets a button hide this layout at once and cancel its pop-up.
class Deactivate final : public Component {
public:
    static void Describe(Schema<Deactivate>& schema);

    void DeactivatePopUp();
};
