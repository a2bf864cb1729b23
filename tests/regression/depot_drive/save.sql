INSERT INTO prefs VALUES ('Language', 0, 1);
INSERT INTO prefs VALUES ('SavedGame', 0, 1);
INSERT INTO prefs VALUES ('BaseBuilding1', 0, 1);
INSERT INTO prefs VALUES ('VehiclePickupBuyed0', 0, 1);
