"""English callsigns of the arena's computer rivals 3 to 12, which fixtures and tests name; the later
rivals' names are composed by gen_arenaNpcCfg.py."""

CALLSIGNS = {
    3: "Grey Wolf",
    4: "North Wind",
    5: "Storm Petrel",
    6: "Red Reef",
    7: "Sea Lance",
    8: "Black Gull",
    9: "Cold Current",
    10: "High Tide",
    11: "Salt Crown",
    12: "Deep Keel",
}
