"""English texts of the crew rows that gen_crewTables.py makes: the members' names ("crewName_" + id) and the
specialties' names and descriptions ("crewSkillName_", "crewSkillDesc_" + id; a description takes the
specialty's level for its %s)."""

MEMBER_NAMES = {
    "c101": "Ada Quill",
    "c102": "Borin Hale",
    "c103": "Cora Venn",
    "c104": "Dara Flint",
}

SKILL_NAMES = {
    "s1": "Steady Hands",
    "s3": "Eagle Eye",
    "s4": "Iron Nerve",
    "s6": "Sea Legs",
    "s7": "Battle Drill",
    "s8": "Fire Watch",
    "s9": "Steel Will",
    "s10": "Long Watch",
    "s11": "Ready Guns",
    "s12": "Calm Waters",
    "s13": "Hard Tack",
    "s14": "Full Steam",
}

SKILL_DESCRIPTIONS = {
    "s1": "Steady hands at the guns raise the ship's attack. Level %s.",
    "s3": "Lookouts who spot the enemy's fall of shot early raise gun defence. Level %s.",
    "s4": "A crew that keeps calm under torpedo attack raises blast defence. Level %s.",
    "s6": "Gunners who keep their feet in any sea raise the ship's attack. Level %s.",
    "s7": "Hard drill sharpens every hand aboard and raises the ship's attack. Level %s.",
    "s8": "Fire parties standing ready on every deck raise gun defence. Level %s.",
    "s9": "A crew that stands firm against torpedoes and mines raises blast defence. Level %s.",
    "s10": "Damage parties who never leave their posts raise the ship's HP. Level %s.",
    "s11": "Guns kept loaded and laid on the target raise the ship's attack. Level %s.",
    "s12": "A calm crew aims truer and raises the ship's attack. Level %s.",
    "s13": "Hardened sailors who shrug off the shelling raise gun defence. Level %s.",
    "s14": "Engines driven hard throw off the enemy's torpedoes and raise blast defence. Level %s.",
}
