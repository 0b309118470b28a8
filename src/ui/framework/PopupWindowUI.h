#pragma once

#include "ui/framework/PopupMessageBase.h"

#include <vector>

/// The pop-up controller of the `Popups` panel, whose children are the layouts.
class PopupWindowUI final : public PopupMessageBase {
public:
    static void Describe(Schema<PopupWindowUI>& schema);

    bool IsShowing() const override;
    bool PopupActive(PopupIDs id) override;

private:
    void OnEnable() override;
    void Show() override;
    void Hide() override;
    Ref<PopupWindowContainer> ShowContainer(PopupIDs id) override;

    const std::vector<Ref<PopupWindowContainer>>& Layouts();

    std::vector<Ref<PopupWindowContainer>> popups;
};
