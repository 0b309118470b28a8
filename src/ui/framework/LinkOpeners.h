#pragma once

#include <map>
#include <string>

#include "engine/canvas/PointerListener.h"
#include "engine/scene/Component.h"
#include "services/publishing/AppInfo.h"

// Addresses are set for a build, and are empty by default. A button that has none hides itself.

/// Lets a button open the privacy policy, the terms of use or a promotion.
class URLOpener final : public Component {
public:
    static void Describe(Schema<URLOpener>& schema);

    void OpenURL_Privacy() const;
    void OpenURL_EULA() const;
    void OpenURL_Promotion() const;

private:
    void OnEnable() override;

    std::string url_privacy = AppInfo::addresses.privacyPolicy;
    std::string url_eula = AppInfo::addresses.termsOfUse;
    std::string url_promotion;
};

/// Lets a button open one address.
class URLOpen final : public Component {
public:
    static void Describe(Schema<URLOpen>& schema);

    void UrlToOpen() const;

private:
    void OnEnable() override;

    std::string urlToOpen;
};

/// Lets a button open the address that suits the device.
class OpenPlatformSpecificURL final : public Component {
public:
    static void Describe(Schema<OpenPlatformSpecificURL>& schema);

    void OpenURL() const;

private:
    void OnEnable() override;

    const std::string& Address() const;

    std::string urlIOS;
    std::string urlAndroid;
};

/// Opens the links in the label beside it, by their visible text.
class OpenLinkTMP final : public Component, public PointerListener {
public:
    static void Describe(Schema<OpenLinkTMP>& schema);

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

    std::string partnersUrl = AppInfo::addresses.partners;
    std::string partnerDataUrl = AppInfo::addresses.partnerData;
    std::string supportAddress = AppInfo::addresses.supportEmail;

    std::map<std::string, std::string> links;
};
