#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "bake/SourceLibrary.h"
#include "engine/Engine.h"

/// A test with an empty scene. It fails if an error is logged that it did not take with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Bakes sources, written as in a content file, and makes them the resources.
    void Define(const std::string& yaml);
    /// Opens the shipped resources, scenes and shared bundles.
    void OpenShippedContent();
    /// Lets `Make` and `Define` use the shipped parts and templates.
    void ReadShippedSources();

    /// Puts an object, written as a template is, into the scene.
    Ref<Object> Make(const std::string& yaml, Ref<Object> parent = {});
    template <class T>
    Ref<T> Make(const std::string& yaml) {
        return Make(yaml)->GetInChildren<T>(Search::All);
    }

    virtual void Step(int frames = 1);
    void Pass(float realSeconds);

    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    /// A new folder that is removed when the test ends.
    std::filesystem::path TemporaryFolder();

    std::vector<std::string> logLines;  ///< Of every kind.

private:
    SourceLibrary library;
    std::vector<std::string> errors;
    std::vector<std::filesystem::path> temporaryFolders;
};
