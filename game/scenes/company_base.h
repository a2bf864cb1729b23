#pragma once
// The company base in the business zone's office: the office view the walking player's office visit
// opens (OfficeView: the office camera from the level, "Base/OfficeCamera", and its canvas with the
// bar OfficeBar: Base, Workers, Bills, Back and the device's date), the workers' hiring page, the base's
// pages (the buildings, the fence) with BaseManager over the level's plots and fence sections, and the bills:
// the gate GameBoolsCheck, its notice BillsDueNotice and the bills panel BillsPanel (both modal layers).
namespace game {

class BuiltLevel;
class PlayerCode;

void BuildCompanyBase(const BuiltLevel& level, PlayerCode* player);

}  // namespace game
