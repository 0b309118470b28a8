#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/localisation/LocIDs.h"
#include "ui/framework/PopupWindowContainer.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

/// Shows pop-ups one at a time, in the order they were asked for.
class PopupMessageBase : public Component {
public:
    /// One request. A text id of `None` keeps the layout's own text.
    struct PopupInfo {
        static void Describe(Schema<PopupInfo>& schema);

        /// A title, a message and an OK button.
        static PopupInfo Message(LocIDs title, LocIDs message, PopupIDs layout = PopupIDs::Default);
        static PopupInfo NoConnection();
        /// Asks whether to buy `itemName`.
        static PopupInfo ConfirmPurchase(std::string itemName, std::function<void()> buy);

        PopupIDs popupId = PopupIDs::Default;
        LocIDs titleLabelsID = LocIDs::None;
        Ref<Object> imageTemplate{};
        LocIDs messageLabelsID = LocIDs::None;
        std::vector<std::string> messageSubstrings{};
        std::vector<LocIDs> confirmLabelsID{LocIDs::None};
        std::vector<std::string> confirmSubstrings{};
        LocIDs cancelLabelsID = LocIDs::None;
        LocIDs messageOverrideAndroid = LocIDs::None;
        BoundEvent boundConfirm{};
        BoundEvent boundCancel{};
        std::vector<std::function<void()>> confirmCallback{};  ///< By confirm button.
        std::function<void()> cancelCallback{};
    };

    static void Describe(Schema<PopupMessageBase>& schema);

    void PopupOrQueue(PopupInfo info);
    /// Shows the layout with its own texts.
    void PopupOrQueue(PopupIDs id);
    bool TryShowNext();
    void PopupConfirmed(int index = 0);
    void PopupCancelled();

    virtual bool IsShowing() const = 0;
    virtual bool PopupActive(PopupIDs id) = 0;

protected:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Absent when there is no such layout.
    virtual Ref<PopupWindowContainer> ShowContainer(PopupIDs id) = 0;

private:
    void FillImage(const PopupWindowContainer& layout, const PopupInfo& info);
    void ShowNextOrHide();

    std::deque<PopupInfo> PopupQueue;
    PopupInfo showing;  ///< Holds the handlers until the pop-up is answered.
    Ref<Object> spawnedImage;
};

using PopupInfo = PopupMessageBase::PopupInfo;
