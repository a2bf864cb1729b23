INSERT INTO prefs VALUES ('Language', 0, 0);
INSERT INTO prefs VALUES ('SavedGame', 0, 1);
INSERT INTO prefs VALUES ('TrainingSystem', 0, 1);
INSERT INTO prefs VALUES ('VehiclePickupBuyed0', 0, 1);
INSERT INTO prefs VALUES ('Money', 0, 2500);
INSERT INTO prefs VALUES ('GetDayValue', 0, 15);
INSERT INTO prefs VALUES ('GetInvoiceDay', 0, 15);
