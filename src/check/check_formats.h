// The data checker's reading of each kind of definition file. Each checks one file once,
// whether the folder walk or a name in another file brings it up first.
#pragma once

#include <string>

#include "check/check_names.h"

// Picture layouts (data/graphic/div/, data/graphic/animation/) and music loop points.
enum class LayoutKind { Divided, Animation };
const LayoutInfo& CheckLayout(DataCheck& check, LayoutKind kind, const std::string& name);
void CheckLoopPoint(DataCheck& check, const std::string& name);

// Files whose folder name is given by the game's loaders.
void CheckEffectFile(DataCheck& check, const std::string& name);
void CheckBulletFile(DataCheck& check, const std::string& name);
void CheckWeaponFile(DataCheck& check, const std::string& name);
void CheckUnitFile(DataCheck& check, const std::string& name);
void CheckBossFile(DataCheck& check, const std::string& name);
void CheckDustFile(DataCheck& check, const std::string& name);
// The field's text file and its wall map.
const FieldSummary& CheckFieldFile(DataCheck& check, const std::string& name);
void CheckStageFile(DataCheck& check, const std::string& name);
void CheckStoryFile(DataCheck& check, const std::string& name);
void CheckWidgetFile(DataCheck& check, const std::string& name);
void CheckMeterFile(DataCheck& check, const std::string& name);
void CheckTutorialPages(DataCheck& check);

// True the first time a definition file comes up: the caller checks it then.
bool FirstLook(DataCheck& check, const std::string& path);
