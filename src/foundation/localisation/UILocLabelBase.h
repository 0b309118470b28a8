#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/localisation/LocManager.h"

/// Keeps something on its object in step with one text of the current language.
class UILocLabelBase : public Component {
public:
    static void Describe(Schema<UILocLabelBase>& schema);

    void SetCSVLineNo(LocIDs id);
    void SetCSVLineNo(int id) { SetCSVLineNo(static_cast<LocIDs>(id)); }
    /// The values that replace "[0]", "[1]" and so on.
    void SetSubstituteStrings(std::vector<std::string> strings, bool refreshText = true);
    void Refresh();

    bool isTranslated = false;
    bool overrideFont = true;
    LocIDs csvLineNo = static_cast<LocIDs>(1);  ///< The header, which holds each language's own name.

protected:
    virtual bool IsTextInitialised() const = 0;
    virtual void Init() = 0;
    virtual void SetTextContent(const std::string& text) = 0;
    virtual std::string DefaultText() const { return "MISSING!"; }
    virtual void OverrideFont(const LocManager::FontOverride& /*fontOverride*/) {}

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }

    std::vector<std::string> substituteStrings;
};
