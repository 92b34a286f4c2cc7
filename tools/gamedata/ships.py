"""The ship ids that the game data names, in blueprint order, with the quality each is given here."""

# The blueprint exchange's ships: kind 2 (universal blueprints of the second kind), then kind 1.
EXCHANGE_KIND2 = ("10100 10200 30100 30200 10300 10400 30300 10500 30400 10600 10700 30500 30600 30700 10800 "
                  "20100 30800 10900 20200 30900 31000 20300 31100 31200 11000 31300 11100 11200 31400 20400 "
                  "80100 80500").split()
EXCHANGE_KIND1 = ("20500 11300 11400 11500 11600 40100 11700 11800 40200 40300 11900 12000 12100 20600 20700 "
                  "12200 40400 12300 12400 12500 20800 12600 12700 12800 50100 12900 40500").split()
# Ships that only the bonds name: the super ships.
SUPER = "13000 13100 13200 13300 31500 31600 31700 82000".split()
# Further super ships that only blueprints 68 to 83 and the limited ship's blueprint 301 build.
EXTRA = [str(13400 + 100 * n) for n in range(16)]
LIMITED = "15000"
# Ships that only rewards name: the main tasks' ships, the level gift's and the refit guide's (jp: 40800).
REWARDS = "40700 40800 52100 62400 70200 70500 75500".split()
# Ships that only the war maps' NPC fleets lead (mapNpcCfg's `leader`).
NPC_LEADERS = "50500 51700 61300".split()
# Ships that only the computer fleets' own ship table names (npcCfg's designer row 101101).
COMPUTER_ONLY = ["75700"]
# The ships that no blueprint builds, bosses aside.
WITHOUT_BLUEPRINT = REWARDS + NPC_LEADERS + COMPUTER_ONLY
BOSSES = ["9000" + str(n) for n in range(1, 6)]

# The ships in blueprint order: blueprint n builds BLUEPRINT_SHIPS[n - 1].
BLUEPRINT_SHIPS = EXCHANGE_KIND2 + EXCHANGE_KIND1 + SUPER + EXTRA


def quality(ship):
    if ship in EXCHANGE_KIND2:
        return 5 if EXCHANGE_KIND2.index(ship) < 12 else 4
    if ship in EXCHANGE_KIND1:
        return 3 - EXCHANGE_KIND1.index(ship) // 9
    if ship in WITHOUT_BLUEPRINT:
        return 3
    return 5


def special(ship):
    return ship in SUPER or ship in EXTRA or ship == LIMITED


def blueprint_of(ship):
    return "301" if ship == LIMITED else str(BLUEPRINT_SHIPS.index(ship) + 1)
