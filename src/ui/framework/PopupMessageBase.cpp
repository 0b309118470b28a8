/*
 * Queues pop-up requests and shows them one at a time, leaving how a window appears to subclasses.
 * A request enters through PopupOrQueue; TryShowNext takes the front one, asks ShowContainer for a
 * layout, fills it, keeps the request in `showing` and calls Show. The answer arrives at
 * PopupConfirmed or PopupCancelled, which run the stored handlers and then show the next request
 * or hide the window.
 */
#include "ui/framework/PopupMessageBase.h"

#include "engine/Engine.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "services/publishing/PublishingServices.h"

namespace {

/// Answers false when the label keeps its own text.
bool ShowText(Ref<UILocLabelBase> label, LocIDs text) {
    if (!label || text == LocIDs::None) {
        return false;
    }
    label->SetCSVLineNo(text);
    return true;
}

void FillTexts(const PopupWindowContainer& layout, const PopupInfo& info) {
    ShowText(layout.titleText, info.titleLabelsID);
    if (ShowText(layout.messageText, info.messageLabelsID)) {
        layout.messageText->SetSubstituteStrings(info.messageSubstrings);
    }
    // Walks the layout's labels, not the request's ids, so spare buttons keep their own text: with
    // three labels and confirmLabelsID {OK}, the first gets OK and the other two get None.
    for (size_t i = 0; i < layout.confirmButtonText.size(); ++i) {
        if (const Ref<UILocLabelBase> label = layout.confirmButtonText[i]) {
            ShowText(label, i < info.confirmLabelsID.size() ? info.confirmLabelsID[i] : LocIDs::None);
            label->SetSubstituteStrings(info.confirmSubstrings);
        }
    }
    ShowText(layout.cancelButtonText, info.cancelLabelsID);
}

}  // namespace

void PopupMessageBase::PopupInfo::Describe(Schema<PopupInfo>& schema) {
    schema.Field("popupId", &PopupInfo::popupId)
        .Field("titleLabelsID", &PopupInfo::titleLabelsID)
        .Field("imageTemplate", &PopupInfo::imageTemplate)
        .Field("messageLabelsID", &PopupInfo::messageLabelsID)
        .Field("messageSubstrings", &PopupInfo::messageSubstrings)
        .Field("confirmLabelsID", &PopupInfo::confirmLabelsID)
        .Field("confirmSubstrings", &PopupInfo::confirmSubstrings)
        .Field("cancelLabelsID", &PopupInfo::cancelLabelsID)
        .Field("messageOverrideAndroid", &PopupInfo::messageOverrideAndroid)
        .Field("boundConfirm", &PopupInfo::boundConfirm)
        .Field("boundCancel", &PopupInfo::boundCancel);
}

PopupInfo PopupMessageBase::PopupInfo::Message(LocIDs title, LocIDs message, PopupIDs layout) {
    return {.popupId = layout, .titleLabelsID = title, .messageLabelsID = message, .confirmLabelsID = {LocIDs::OK}};
}

PopupInfo PopupMessageBase::PopupInfo::NoConnection() {
    return Message(LocIDs::Error_ConnectionFailed_Title, LocIDs::Error_ConnectionFailed_Desc, PopupIDs::NoConnection);
}

// The one confirmCallback entry also makes TryShowNext turn the cancel button on, which a question
// with a No needs.
PopupInfo PopupMessageBase::PopupInfo::ConfirmPurchase(std::string itemName, std::function<void()> buy) {
    return {.popupId = PopupIDs::YesNo,
            .titleLabelsID = LocIDs::Purchase_Confirm_Title,
            .messageLabelsID = LocIDs::Purchase_Confirm_Desc,
            .messageSubstrings = {std::move(itemName)},
            .confirmLabelsID = {LocIDs::Yes},
            .cancelLabelsID = LocIDs::No,
            .confirmCallback = {std::move(buy)}};
}

void PopupMessageBase::Describe(Schema<PopupMessageBase>& schema) {
    schema.Method("PopupConfirmed", &PopupMessageBase::PopupConfirmed)
        .Method("PopupCancelled", &PopupMessageBase::PopupCancelled);
}

// While a pop-up is up the request only waits; ShowNextOrHide picks it up once that pop-up is
// answered.
void PopupMessageBase::PopupOrQueue(PopupInfo info) {
    PopupQueue.push_back(std::move(info));
    if (!IsShowing()) {
        TryShowNext();
    }
}

void PopupMessageBase::PopupOrQueue(PopupIDs id) {
    PopupOrQueue(PopupInfo{.popupId = id});
}

bool PopupMessageBase::TryShowNext() {
    if (PopupQueue.empty()) {
        return false;
    }
    PopupInfo info = std::move(PopupQueue.front());
    PopupQueue.pop_front();
    const Ref<PopupWindowContainer> layout = ShowContainer(info.popupId);
    if (!layout) {
        return false;
    }

    FillTexts(*layout, info);
    FillImage(*layout, info);
    // Without confirm handlers there is nothing to decline, so cancel is hidden. The test counts
    // the entries of confirmCallback, not whether they are callable.
    if (layout->cancelButton) {
        layout->cancelButton->SetActive(!info.confirmCallback.empty() || !info.boundConfirm.Bindings().empty());
    }
    // Moved only after the fills above have read it; `info` is spent from here on.
    showing = std::move(info);
    Show();
    return true;
}

void PopupMessageBase::FillImage(const PopupWindowContainer& layout, const PopupInfo& info) {
    if (!layout.imageContainer) {
        return;
    }
    layout.imageContainer->SetActive(static_cast<bool>(info.imageTemplate));
    if (info.imageTemplate) {
        // The previous picture is destroyed just when a new one replaces it; a request without an
        // image only hides the container around it.
        if (spawnedImage) {
            spawnedImage->Destroy();
        }
        spawnedImage = Instantiate(info.imageTemplate, layout.imageContainer);
    }
}

void PopupMessageBase::PopupConfirmed(int index) {
    Breadcrumb("PopUp Confirmed");
    // Emptied before the handlers run, so a repeated press finds nothing to run. A handler may
    // call PopupOrQueue: as long as the window is still showing, that request waits for
    // ShowNextOrHide below.
    const PopupInfo answered = std::exchange(showing, {});
    if (index >= 0 && index < Count(answered.confirmCallback) && answered.confirmCallback[index]) {
        Guarded(*this, "PopupConfirmed", answered.confirmCallback[index]);
    }
    answered.boundConfirm.Raise();
    ShowNextOrHide();
}

void PopupMessageBase::PopupCancelled() {
    Breadcrumb("PopUp Cancelled");
    const PopupInfo answered = std::exchange(showing, {});
    if (answered.cancelCallback) {
        Guarded(*this, "PopupCancelled", answered.cancelCallback);
    }
    answered.boundCancel.Raise();
    ShowNextOrHide();
}

void PopupMessageBase::ShowNextOrHide() {
    if (!TryShowNext()) {
        Hide();
    }
}
