#pragma once
// The two readings of a design node's name. The name itself stays the node's own name; the owner stores
// the node under its field name, which is the design name without a leading adaptation code: when a name
// begins with exactly three letters and an underscore, those four characters and any blanks after them
// are dropped ("XYN_oldPanel" is the field `oldPanel`; "Node_0" and "skill1_CampTankSkillCellUi" keep
// their whole names). The code itself says how the node fits a screen of another size (LayoutAdaptation).

#include <string>
#include <string_view>

class LayoutName {
  public:
    static std::string fieldName(std::string_view designName);
    // The three letters of the prefix that the field name drops, or an empty view when there is none.
    static std::string_view codePrefix(std::string_view designName);
    // Names beginning "REDPOINT_" are badges bound to the key equal to the whole name.
    static bool isRedPoint(std::string_view designName);
};
