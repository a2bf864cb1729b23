#pragma once
// WorkItem: one delivery job of the depot. The same job object is shared (by shared_ptr) between the
// depot's lists, the vehicle chooser, the job start and a worker.
//
// A job restored from a saved row finds its map, cargo and customer in the catalogues again. When a
// link is gone (the catalogue changed), the job keeps the raw saved values and writes them back
// unchanged, so a save never loses or alters a row; such a job shows blanks and cannot be accepted,
// driven or given to a worker (IsComplete is false). A cell the game cannot read at all (a value of
// another kind, or a cell missing from a stored row) is kept the same way, exactly as the file held it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "game/company/cargo_catalogue.h"

namespace game {

// One cell of a saved row as the file holds it: absent, or a value of one of the store's kinds.
using SavedCell = std::variant<std::monostate, int, float, std::string>;

struct WorkItem {
    std::string specialWorkCode;
    int startDay = 0;  // for an accepted job, the day counter its 3-day window counts from; 0 = not stamped
    std::optional<MainLoads> loadsType;
    std::optional<LoadType> childLoadType;
    int loadTypes = 0;  // kept for the record layout; nothing reads it
    int childLoadTypeValue = 0;
    std::optional<MapType> maps;
    std::string companyLogo;
    std::string mapname;  // the map key read from a saved row
    std::string companyName;
    int timeMinute = 0;
    int profitValue = 0;
    int loadType = 0;  // kept for the record layout; nothing reads it

    // The saved main cargo value, kept for rows whose category the catalogue no longer has.
    int savedLoadType = 0;
    // The cells of its saved row that could not be read, by key family ("ActiveWorkPieceTime"...); the
    // row is written back with these as they were, whatever the job's fields say.
    std::map<std::string, SavedCell> unreadCells;

    bool IsComplete() const { return loadsType && childLoadType && maps && unreadCells.empty(); }
    // What the saved rows hold for the map and the main cargo.
    std::string MapKey() const { return maps ? maps->mapTypeName[0] : mapname; }
    int LoadTypeValue() const { return loadsType ? loadsType->loadType : savedLoadType; }
};

using WorkItemRef = std::shared_ptr<WorkItem>;

}  // namespace game
