/*
 * Opens addresses held in fields when a button or a link in a label is pressed. The three button
 * components share two helpers: one hides the button on enabling if it has nothing to open, the
 * other ignores an empty address. OpenLinkTMP instead builds a table from link text to address
 * once, on creation, and looks up each clicked link in it.
 */
#include "ui/framework/LinkOpeners.h"

#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "engine/platform/Device.h"

namespace {

void Open(const std::string& address) {
    if (!address.empty()) {
        Device::OpenUrl(address);
    }
}

// Only ever hides: a button that gets its address later must be activated by other code.
void HideWithout(const std::string& address, Object& button) {
    if (address.empty()) {
        button.SetActive(false);
    }
}

}  // namespace

void URLOpener::Describe(Schema<URLOpener>& schema) {
    schema.Field("url_privacy", &URLOpener::url_privacy)
        .Field("url_eula", &URLOpener::url_eula)
        .Field("url_promotion", &URLOpener::url_promotion)
        .Method("OpenURL_Privacy", &URLOpener::OpenURL_Privacy)
        .Method("OpenURL_EULA", &URLOpener::OpenURL_EULA)
        .Method("OpenURL_Promotion", &URLOpener::OpenURL_Promotion);
}
REGISTER_TYPE(URLOpener);

void URLOpener::OnEnable() {
    // The joined string is empty only if all three are, so one address is enough to keep the
    // button. Pressing for an empty one then does nothing.
    HideWithout(url_privacy + url_eula + url_promotion, *Owner());
}

void URLOpener::OpenURL_Privacy() const {
    Open(url_privacy);
}

void URLOpener::OpenURL_EULA() const {
    Open(url_eula);
}

void URLOpener::OpenURL_Promotion() const {
    Open(url_promotion);
}

void URLOpen::Describe(Schema<URLOpen>& schema) {
    schema.Field("urlToOpen", &URLOpen::urlToOpen).Method("UrlToOpen", &URLOpen::UrlToOpen);
}
REGISTER_TYPE(URLOpen);

void URLOpen::OnEnable() {
    HideWithout(urlToOpen, *Owner());
}

void URLOpen::UrlToOpen() const {
    Open(urlToOpen);
}

void OpenPlatformSpecificURL::Describe(Schema<OpenPlatformSpecificURL>& schema) {
    schema.Field("urlIOS", &OpenPlatformSpecificURL::urlIOS)
        .Field("urlAndroid", &OpenPlatformSpecificURL::urlAndroid)
        .Method("OpenURL", &OpenPlatformSpecificURL::OpenURL);
}
REGISTER_TYPE(OpenPlatformSpecificURL);

void OpenPlatformSpecificURL::OnEnable() {
    HideWithout(Address(), *Owner());
}

const std::string& OpenPlatformSpecificURL::Address() const {
    // Any system whose name does not begin with iOS gets the Android address.
    return Device::facts.operatingSystem.starts_with("iOS") ? urlIOS : urlAndroid;
}

void OpenPlatformSpecificURL::OpenURL() const {
    Open(Address());
}

void OpenLinkTMP::Describe(Schema<OpenLinkTMP>& schema) {
    schema.Field("partnersUrl", &OpenLinkTMP::partnersUrl)
        .Field("partnerDataUrl", &OpenLinkTMP::partnerDataUrl)
        .Field("supportAddress", &OpenLinkTMP::supportAddress);
}
REGISTER_TYPE(OpenLinkTMP);

void OpenLinkTMP::OnCreate() {
    links = {{"we", AppInfo::addresses.privacyPolicy},
             {"our partners", partnersUrl},
             {"Google Privacy Page", partnerDataUrl}};
    // Without this check an empty address would still give a bare mailto:, which Open does not
    // take for empty.
    if (!supportAddress.empty()) {
        links[supportAddress] = "mailto:" + supportAddress;
    }
}

void OpenLinkTMP::OnPointerClick(const PointerEvent& event) {
    const std::optional<std::string> text = Get<Label>()->LinkAt(event.position);
    if (!text) {
        return;
    }
    const auto link = links.find(*text);
    // Text that is not a key throws, while a key with an empty address passes through Open
    // silently. Rewording a link in the label therefore needs the same change in the table.
    if (link == links.end()) {
        throw Error("The link '{}' has no address", *text);
    }
    Open(link->second);
}
