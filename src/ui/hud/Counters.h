#pragma once

#include "engine/scene/Component.h"

class Label;

/// A label that shows a count, read when it comes on.
class Counter : public Component {
public:
    static void Describe(Schema<Counter>& schema);

    void Deactivate();

protected:
    virtual void Refresh() = 0;

private:
    void OnStart() override { Refresh(); }
    void OnEnable() override { Refresh(); }
};

/// Shows the berry balance.
class BerryCount final : public Counter {
public:
    static void Describe(Schema<BerryCount>& schema);

    void UpdateBerrys();

private:
    void Refresh() override { UpdateBerrys(); }

    Ref<Label> berryText;
};

/// Shows the gems of the run, or the balance.
class GemCount final : public Counter {
public:
    static void Describe(Schema<GemCount>& schema);

    void UpdateGems();

private:
    void Refresh() override { UpdateGems(); }

    Ref<Label> gemText;
    bool thisRound = false;
};

/// Shows the keys that this run's missions have earned.
class KeyCount final : public Counter {
public:
    static void Describe(Schema<KeyCount>& schema);

    void UpdateKeys();

private:
    void Refresh() override { UpdateKeys(); }

    Ref<Label> keyText;
};
