#pragma once

#include "ui/windows/UIWindow.h"

namespace kestrune {

class StageManager;

// A window whose whole content is laid out in its template; it only comes and goes, and its close button
// calls "HideWindow". Its other buttons are the stage map's own handlers, which a template cannot name
// directly, so they reach the stage map through the window.
class PlainWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;

protected:
    // Null outside the stage map.
    static StageManager* StageMap();
};

// What the game is, how it is played, its version, and the way to its credits.
class InfoWindow : public PlainWindow {
public:
    void Describe(Fields& fields) override;
    void OnClickCreditsButton();
};

// The three ways between this computer and the cloud.
class CloudSaveWindow : public PlainWindow {
public:
    void Describe(Fields& fields) override;
    void OnClickCloudExport();
    void OnClickCloudImport();
    void OnClickRestoreBackup();
};

} // namespace kestrune
