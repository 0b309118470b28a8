#pragma once

#include "ui/framework/PopupMessageBase.h"

/// The pop-up of the start-up screens: its own object, with one layout for every request.
class PopupMessageOTA final : public PopupMessageBase {
public:
    static void Describe(Schema<PopupMessageOTA>& schema);

    bool IsShowing() const override;
    bool PopupActive(PopupIDs id) override;

private:
    void Show() override;
    void Hide() override;
    Ref<PopupWindowContainer> ShowContainer(PopupIDs id) override;
};
