// Replaced by the DBF engine.
