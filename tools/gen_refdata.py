#!/usr/bin/env python3
"""Writes Harbour's numeric balance tables (assets/refdata/*.tsv) and prints the progression they give.

    tools/gen_refdata.py             write the tables
    tools/gen_refdata.py --timeline  also play the economy with a greedy player and print when each
                                     floor and factory opens (a rough guide for tuning, not the game)

The language table (language.tsv) is authored by hand and is not touched here; every text key that the
tables below name must have a row there.
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "refdata")

FACTORIES = 8
FLOORS_PER_FACTORY = 5
MAX_LEVEL = 25


def fmt(v):
    if isinstance(v, bool):
        return "True" if v else "False"
    if isinstance(v, float):
        text = repr(round(v, 6))
        return text[:-2] if text.endswith(".0") else text
    return str(v)


def write(name, comment, columns, rows):
    path = os.path.join(OUT, name + ".tsv")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(comment + "\n")
        f.write("\t".join(columns) + "\n")
        for row in rows:
            assert len(row) == len(columns), (name, row)
            f.write("\t".join(fmt(c) for c in row) + "\n")


def cycle3(n):
    """1, 2, 3, 1, 2, 3 ... : factory layouts and kinds repeat every three factory numbers."""
    r = n % 3
    return 3 if r == 0 else r


# ---------------------------------------------------------------------------------------------------
# Floors: GrindRate prices a floor's level-ups and the next floor's unlock; UnlockTime is the building
# timer in minutes. Later factories grind harder and build longer, so each one takes longer than the last.
FACTORY_GRIND = [1, 2, 2, 3, 3, 4, 5, 6]


def unlock_minutes(factory, position):
    # Tuned with the balance bot (tools/balance-report): short timers in the first factory bring the second
    # one within the first hour of play; later factories build longer.
    if factory == 1:
        return [0.0, 0.25, 1.0, 2.0, 4.0][position - 1]
    return [3.0 * (factory - 1), 1.0 * factory, 2.0 * factory, 4.0 * factory, 8.0 * factory][position - 1]


FACTORY_TYPE = {1: "Chicken", 2: "Cow", 3: "Sheep"}
PRODUCT_TYPE = {1: "Egg", 2: "Milk", 3: "Wool"}


def floor_rows():
    rows = []
    for f in range(1, FACTORIES + 1):
        for p in range(1, FLOORS_PER_FACTORY + 1):
            floor_id = (f - 1) * FLOORS_PER_FACTORY + p
            rows.append([floor_id, f, FACTORY_GRIND[f - 1], unlock_minutes(f, p),
                         FACTORY_TYPE[cycle3(f)], p, PRODUCT_TYPE[cycle3(f)], p])
    return rows


# The boats of a line climb at the same pace at every level; a higher level only fills the lock chambers
# faster and brings more tractors. These are the stage rates the balance bot measured on both layouts (the
# coins a floor actually earns per second, times 2, over its gain), so that the income per second the game
# shows and pays for time away is what the floor earns while played.
MEASURED_SPEED = [(1, 0.524), (5, 0.557), (10, 0.578), (15, 0.588), (16, 0.604), (25, 0.611)]


def line_speed(level):
    """Line speed of a floor level; the production time is 2 / speed."""
    speed = MEASURED_SPEED[0][1]
    for first, value in MEASURED_SPEED:
        if level >= first:
            speed = value
    return speed


# ---------------------------------------------------------------------------------------------------
def unit_rows():
    parts = ["K", "M", "B", "T"]
    for first in "ab":
        for second in "abcdefghijklmnopqrstuvwxyz":
            parts.append(first + second)
    return [[i, p] for i, p in enumerate(parts)]


MAP_NAMES = ["Willow Bay", "Cod Point", "Lantern Quay", "Saltmarsh", "Herring Reef", "Copper Locks",
             "Gull Rock", "Tuna Banks"]


def map_rows():
    # Factories 2, 5 and 8 are fishing grounds; the others have an observation tower.
    return [[f, MAP_NAMES[f - 1], cycle3(f) != 2, FACTORY_TYPE[cycle3(f)]] for f in range(1, FACTORIES + 1)]


# ---------------------------------------------------------------------------------------------------
# CEO skills: Add is per CEO level (levels 1 to 5). AwayTime is in minutes, the others are fractions.
SKILLS = [
    (1, "Profits", "Canal profit {0}%", 0.05),
    (2, "AwayTime", "Offline time {0} min", 48.0),
    (3, "UpgradePrice1", "Upgrade cost of canals 1-3 {0}%", -0.03),
    (4, "AwayProfit", "Offline earnings {0}%", 0.1),
    (5, "FloorTime", "Canal build time {0}%", -0.05),
    (6, "UpgradePrice2", "Upgrade cost of canals 4-5 {0}%", -0.03),
    (7, "Profits", "Canal profit {0}%", 0.08),
    (8, "AwayTime", "Offline time {0} min", 30.0),
    (9, "AwayProfit", "Offline earnings {0}%", 0.15),
    (10, "UpgradePrice1", "Upgrade cost of canals 1-3 {0}%", -0.04),
    (11, "UpgradePrice2", "Upgrade cost of canals 4-5 {0}%", -0.04),
    (12, "FloorTime", "Canal build time {0}%", -0.04),
    (13, "Profits", "Canal profit {0}%", 0.12),
    (14, "AwayProfit", "Offline earnings {0}%", 0.05),
    (15, "AwayTime", "Offline time {0} min", 20.0),
]
# A team of fully levelled managers pays 48 x 5 + 30 x 5 + 20 x 5 = 490 minutes away on top of the base five:
# a night's sleep of more than eight hours.

CEOS = [
    # index, name, skills, probability, cost, description, factory
    (1, "Harbour Master", "1,2", 40, 10, "Knows every berth and every tide.", 1),
    (2, "Lock Keeper", "3,5,15", 30, 12, "Keeps the gates turning on time.", 2),
    (3, "Dock Foreman", "4,6", 30, 12, "Nobody loads a boat faster.", 3),
    (4, "Chief Engineer", "7,12", 20, 15, "Builds canals in record time.", 4),
    (5, "Fleet Captain", "8,9", 20, 15, "Brings the fleet home with full holds.", 5),
    (6, "Trade Broker", "10,11", 15, 18, "Haggles every price down.", 6),
    (7, "Canal Architect", "13,5", 10, 20, "Designs canals that pay twice.", 7),
    (8, "Admiral", "13,9,14", 5, 25, "Commands the whole coast.", 8),
]


def ceo_rows():
    return [[i, name, skills, prob, cost, "ceo_%d" % i, desc, f, MAP_NAMES[f - 1]]
            for i, name, skills, prob, cost, desc, f in CEOS]


# ---------------------------------------------------------------------------------------------------
BOOST_TYPES = ["Boost_x2", "Boost_x4", "Boost_x5", "Boost_x10", "Boost_x20", "Boost_x50", "Boost_x100",
               "Boost_x500", "Boost_x1000"]
BOOST_SECONDS = [14400, 7200, 3600, 1800, 900, 600, 300, 120, 60]


def boost_rows():
    rows = []
    for i, (t, secs) in enumerate(zip(BOOST_TYPES, BOOST_SECONDS)):
        mul = float(t.split("_x")[1])
        rows.append([i + 1, t, mul, secs, "boost_x%s" % t.split("_x")[1]])
    return rows


def shop_rows():
    return [
        # ItemId, UnLockType, ItemType, Param (diamonds), Value (seconds / boost row), Desc
        [1, "Diamond", "TimeWarp", 30, 3600, "1-hour Time Warp"],
        [2, "Diamond", "TimeWarp", 100, 14400, "4-hour Time Warp"],
        [3, "Diamond", "TimeWarp", 250, 43200, "12-hour Time Warp"],
        [4, "Diamond", "TimeWarp", 450, 86400, "24-hour Time Warp"],
        [5, "Diamond", "Boost", 50, 1, "4-hour x2"],
        [6, "Diamond", "Boost", 80, 2, "2-hour x4"],
        [7, "Diamond", "Boost", 120, 4, "30-minute x10"],
        [8, "Diamond", "Boost", 200, 6, "10-minute x50"],
    ]


# ---------------------------------------------------------------------------------------------------
# Scripted missions come in table order; the types rotate so that three of them can share the slots.
def mission_rows():
    rows = []
    mid = 1

    def add(mtype, factory, condition, desc, reward):
        nonlocal mid
        method = "Single" if factory else "Global"
        rows.append([mid, mtype, method, factory, condition, desc, "Diamond", reward])
        mid += 1

    add("ReachFloor", 1, 2, "Build canal {1} in factory {0}", 5)
    add("ReachFloorAny", 0, 3, "Build canal No.{0}", 5)
    add("UnlockFactory", 0, 2, "Open {0} factories", 15)
    add("ReachFloor", 1, 5, "Build canal {1} in factory {0}", 10)
    add("ReachFloorAny", 0, 7, "Build canal No.{0}", 10)
    for f in range(2, FACTORIES):
        add("UnlockFactory", 0, f + 1, "Open {0} factories", 10 + 5 * f)
        add("ReachFloor", f, 3, "Build canal {1} in factory {0}", 5 + 3 * f)
        add("ReachFloorAny", 0, f * 5 + 2, "Build canal No.{0}", 5 + 3 * f)
        add("ReachFloor", f, 5, "Build canal {1} in factory {0}", 10 + 3 * f)
    add("ReachFloor", FACTORIES, 5, "Build canal {1} in factory {0}", 40)
    return rows


def spin_rows():
    return [
        # Coin prizes are seconds of the current income: half a minute to five minutes, so that a spin
        # helps without outweighing what the canals earn (income grows fast, and hours of it dwarf the
        # coins a player holds in the first session).
        [1, "Coin", 30, 20],
        [2, "Diamond", 5, 15],
        [3, "Coin", 60, 16],
        [4, "Diamond", 10, 10],
        [5, "Coin", 120, 14],
        [6, "Diamond", 20, 6],
        [7, "Coin", 300, 9],
        [8, "Diamond", 50, 2],
    ]


# ---------------------------------------------------------------------------------------------------
def upgrade_rows():
    common = [
        ("Faster Locks", "research_speed", "Canal speed {0}", 500, 0.1, "ConveyorSpeed", 10, 0.6),
        ("Better Cargo", "research_price", "Cargo value {0}", 300, 0.25, "ProductPrice", 20, 0.5),
        ("Skilled Crews", "research_efficiency", "Efficiency of canals 1-3 {0}", 800, 0.2, "Efficiency", 10, 0.6),
        ("Toll Rights", "research_revenue", "Revenue of canals 1-3 {0}", 1000, 0.5, "Revenue", 10, 0.7),
        ("Collector Shifts", "research_collect", "Auto collect time {0}", 2000, 1.0, "AutoCollectTime", 10, 0.6),
        ("Long Tides", "research_boost", "Speed up and double income time {0}", 2000, 1.0, "BoostTime", 10, 0.6),
        ("Research Grants", "research_cost", "Research cost {0}", 1500, 0.03, "ResearchCost", 10, 0.7),
        ("Golden Charts", "research_gold", "Golden ship comes sooner {0}", 3000, 0.2, "GoldProduct", 10, 0.7),
        ("Lucky Winds", "research_cash", "Free cash rewards {0}", 2500, 0.1, "FreeCash", 10, 0.6),
    ]
    epic = [
        ("Royal Charter", "epic_price", "Cargo value in every factory {0}", 20, 0.5, "ProductPrice", 10, 10.0),
        ("Steam Tugs", "epic_speed", "Canal speed in every factory {0}", 30, 0.1, "ConveyorSpeed", 5, 15.0),
        ("Night Shift", "epic_collect", "Auto collect time {0}", 20, 2.0, "AutoCollectTime", 5, 10.0),
        ("Spring Tide", "epic_boost", "Speed up and double income time {0}", 20, 2.0, "BoostTime", 5, 10.0),
        ("Grand Tolls", "epic_revenue", "Revenue of canals 1-3 in every factory {0}", 40, 1.0, "Revenue", 5, 20.0),
        ("Patron of the Coast", "epic_cash", "Free cash rewards {0}", 25, 0.2, "FreeCash", 5, 12.0),
    ]
    rows = []
    i = 1
    for name, icon, desc, cost, profit, ptype, mx, grind in common:
        rows.append([i, 1, "Common", name, icon, desc, cost, profit, ptype, mx, grind])
        i += 1
    for name, icon, desc, cost, profit, ptype, mx, grind in epic:
        rows.append([i, 0, "Epic", name, icon, desc, cost, profit, ptype, mx, grind])
        i += 1
    return rows


def achievement_rows():
    goals = [
        # ProductID (canal position, 0 = any), Condition, Profit, Difficulty
        # Each claim adds its Profit to the factory's canal-profit factor (1 + the claimed sum): all ten
        # together make a factory's canals pay 4.3 times as much.
        (0, 20, 0.2, 1.0),
        (1, 50, 0.1, 1.0),
        (2, 50, 0.1, 1.0),
        (0, 200, 0.3, 1.0),
        (3, 100, 0.2, 1.0),
        (4, 100, 0.2, 1.0),
        (0, 500, 0.4, 1.0),
        (5, 150, 0.3, 1.0),
        (0, 1500, 0.5, 1.2),
        (0, 5000, 1.0, 1.5),
    ]
    rows = []
    for i, (product, cond, profit, diff) in enumerate(goals, start=1):
        desc = "Ship {0} boats through your canals" if product == 0 else "Ship {1} boats through canal {0}"
        rows.append([i, 1, "Product", desc, product, cond, profit, diff])
    return rows


def tipgift_rows():
    return [
        [1, "Cash", "A chest of coins washed up on the quay. It is yours!"],
        [2, "GoldProduct", "A golden ship is ready to sail. Launch it and collect its treasure!"],
    ]


def tipguide_rows():
    return [
        [1, "Upgrade", "tip_upgrade", "Upgrade your canals to earn more coins!", "Random", 60.0],
        [2, "Research", "tip_research", "New research is ready. Visit the lab!", "Random", 120.0],
        [3, "Achievement", "tip_achievement", "Claim achievements to raise your canal profit!", "Random", 180.0],
        [4, "Mission", "tip_mission", "Complete missions to earn diamonds!", "Random", 240.0],
        [5, "Shop", "tip_shop", "Time warps and boosts are waiting in the shop!", "Random", 300.0],
        [6, "Spin", "tip_spin", "Spin the wheel for free rewards!", "Random", 360.0],
        [7, "GoldItem", "tip_golditem", "Golden ships bring treasure. Keep an eye on the sea!", "Sigle", 420.0],
    ]


def lv_rows():
    return [
        # Index, WorldID, BaseCost, LVProfitType, Max, InitLV, GrindRate, isFreeFist, Sprite, Desc,
        # DescBaseValue, DescPerLVAdd, CurrencyType, PreCondition
        [1, 0, 1000, "TowBoad_Num", 5, 0, 1.2, True, "lv_towboat", "Tow boats: {0}", 0, 1, "Cash", "None"],
        [2, 0, 500, "TowBoad_Speed", 20, 0, 0.5, False, "lv_towspeed", "Tow boat speed +{0}%", 0, 20, "Cash",
         "TowBoad_Num"],
        [3, 0, 800, "TowBoad_Income", 20, 0, 0.5, False, "lv_towincome", "Tow boat income +{0}%", 0, 10, "Cash",
         "TowBoad_Num"],
        [4, 0, 2000, "ObservationDeckAdd", 4, 0, 1.2, True, "lv_deck", "Visitor places: {0}", 4, 4, "Cash",
         "None"],
        [5, 0, 1000, "ObservationPrice", 20, 0, 0.5, False, "lv_ticket", "Ticket price +{0}%", 0, 5, "Cash",
         "ObservationDeckAdd"],
        [6, 0, 2000, "FishMachineNum", 4, 0, 1.2, True, "lv_fishmachine", "Fish machines: {0}", 0, 1, "Cash",
         "None"],
        [7, 0, 1000, "FishPrice", 20, 0, 0.5, False, "lv_fishprice", "Fish price +{0}%", 0, 5, "Cash",
         "FishMachineNum"],
    ]


# Ships of the collection: factories 1 to 3 (the others copy them by layout). Index and BoatIndex are
# the same number, so a boat's model index finds its own entry.
SHIPS = {
    1: ["Rowing Boat", "Canal Punt", "Narrowboat", "Steam Launch", "Pleasure Cruiser", "Paddle Steamer",
        "River Yacht", "Golden Barge"],
    2: ["Fishing Dinghy", "Crab Boat", "Trawler", "Herring Drifter", "Lobster Smack", "Tuna Seiner",
        "Factory Trawler", "Golden Trawler"],
    3: ["Cargo Lighter", "Coal Barge", "Grain Barge", "Timber Hauler", "Container Barge", "Tanker Barge",
        "Merchant Clipper", "Golden Galleon"],
}
SHIP_TERMS = [  # PreFloorCondition, UnlockDiamond, IncomePlus
    (1, 0, 0.0), (2, 0, 0.0), (3, 0, 0.0), (5, 0, 0.0),
    (1, 30, 0.05), (2, 60, 0.1), (3, 120, 0.2), (5, 250, 0.3),
]


def illustration_rows():
    rows = []
    for f, names in SHIPS.items():
        for i, name in enumerate(names):
            index = (f - 1) * 8 + i + 1
            pre, diamonds, plus = SHIP_TERMS[i]
            rows.append([index, "Boat_%d_%d" % (f, i + 1), name, f, pre, index, diamonds, plus])
    return rows


def write_all():
    os.makedirs(OUT, exist_ok=True)
    write("floor", "Floors: five per factory, FloorID 5(f-1)+1..5f. GrindRate prices level-ups and the next"
          " floor; UnlockTime is the building time in minutes.",
          ["FloorID", "Factory", "GrindRate", "UnlockTime", "FactoryType", "ProductID", "ProductType", "TipModel"],
          floor_rows())
    write("product", "Line speed per floor level (production time = 2 / Speed).",
          ["Lv", "Speed"], [[lv, line_speed(lv)] for lv in range(1, MAX_LEVEL + 1)])
    write("units", "Number suffixes: UnitsID 0 is thousands, each row one more power of 1000.",
          ["UnitsID", "Part"], unit_rows())
    write("world", "Worlds: the factories a run spans.",
          ["Index", "MapName", "StartFactory", "EndFactory"], [[1, "The Canal Coast", 1, FACTORIES]])
    write("map", "Factory sites: name, whether the observation tower is shown, and kind.",
          ["Index", "MapName", "ShowZoo", "FactoryType"], map_rows())
    write("ceo", "CEO managers: Skills lists ceoskill rows; Cost is the diamond base of a level-up.",
          ["Index", "Name", "Skills", "Probability", "Cost", "Icon", "Desc", "BuildingID", "BuildingName"],
          ceo_rows())
    write("ceoskill", "CEO skills: Add per CEO level (AwayTime in minutes, the others as fractions).",
          ["Index", "CEOSkillType", "Desc", "Add"], [list(s) for s in SKILLS])
    write("boost", "Income boosts: Multiple while running, Time in seconds per unit.",
          ["Index", "BoostType", "Multiple", "Time", "IconStr"], boost_rows())
    write("shop", "Shop: Param is the price, Value the seconds of a time warp or the boost row.",
          ["ItemId", "UnLockType", "ItemType", "Param", "Value", "Desc"], shop_rows())
    write("mission", "Scripted missions, given in this order; the types rotate so three can run together.",
          ["MissionId", "MissionType", "MissionMethod", "FactorId", "Condition", "Desc", "RewardType",
           "RewardValue"], mission_rows())
    write("spin", "Reward wheel: Value is seconds of income for Coin, diamonds for Diamond.",
          ["Index", "RewardType", "Value", "Probability"], spin_rows())
    write("upgrade", "Research: Common rows per factory for coins, Epic rows for all factories for diamonds.",
          ["Index", "WorldID", "UpgradeType", "Name", "Icon", "Desc", "BaseCost", "Profit", "ProfitType", "Max",
           "GrindRate"], upgrade_rows())
    write("achievement", "Production goals of every factory; ProductID is the canal position, 0 any canal.",
          ["Index", "WorldID", "AchievementType", "Desc", "ProductID", "Condition", "Profit", "Difficulty"],
          achievement_rows())
    write("tipgift", "Gift offers of the tip column.", ["Index", "TipGiftType", "Desc"], tipgift_rows())
    write("tipguide", "Hints of the tip column; Time is the wait in seconds before a hint may show.",
          ["Index", "TipGuideType", "IconStr", "Desc", "TipGuildShowType", "Time"], tipguide_rows())
    write("lv", "Harbour facilities: tow boats, observation tower and fish processing.",
          ["Index", "WorldID", "BaseCost", "LVProfitType", "Max", "InitLV", "GrindRate", "isFreeFist", "Sprite",
           "Desc", "DescBaseValue", "DescPerLVAdd", "CurrencyType", "PreCondition"], lv_rows())
    write("illustration", "Ship collection of factories 1-3 (later factories copy them by layout).",
          ["Index", "ModleName", "Name", "BelongWorldType", "PreFloorCondition", "BoatIndex", "UnlockDiamond",
           "IncomePlus"], illustration_rows())


# ---------------------------------------------------------------------------------------------------
def timeline(hours=16):
    """A greedy player who always buys the best payback (cost / added income per second) and prestiges
    maxed floors below the newest one. Income is the floors' per-second income at normal speed, without
    research, CEOs, boosts or harbour modules, so real play runs somewhat faster."""
    floors = floor_rows()
    n = len(floors)
    grind = [r[2] for r in floors]
    build_min = [r[3] for r in floors]
    level = [0] * (n + 1)
    prestige = [0] * (n + 1)
    ready_at = [None] * (n + 1)
    gold = 0.0
    next_floor = 1
    opened = {}

    def gain(i, lv=None, pr=None):
        lv = level[i] if lv is None else lv
        pr = prestige[i] if pr is None else pr
        return 0.0 if lv < 1 else 2 * 10 ** (i - 1) * (7 * (lv - 1) + 10) * 4 ** pr

    def income(i, lv=None):
        lv = level[i] if lv is None else lv
        return 0.0 if lv < 1 else gain(i, lv) * line_speed(lv) / 2

    for t in range(hours * 3600):
        for i in range(1, n + 1):
            if ready_at[i] is not None and t >= ready_at[i]:
                ready_at[i] = None
                level[i] = 1
                opened[i] = t
        while True:
            actions = []
            if next_floor <= n:
                cost = 0 if next_floor == 1 else 10 ** (next_floor + 1) * 2 * (3 * grind[next_floor - 2] + 1)
                actions.append((cost / income(next_floor, 1), cost, "build", next_floor))
            for i in range(1, next_floor):
                pos = (i - 1) % 5 + 1
                if 1 <= level[i] < MAX_LEVEL:
                    cost = 10 ** i * 4 * grind[i - 1] * 3 * level[i] * 4 ** prestige[i]
                    actions.append((cost / (income(i, level[i] + 1) - income(i)), cost, "level", i))
                elif level[i] == MAX_LEVEL and prestige[i] < pos and i < next_floor - 1:
                    actions.append((0.0, 0.0, "prestige", i))
            if not actions:
                break
            _, cost, kind, i = min(actions)
            if cost > gold:
                break
            gold -= cost
            if kind == "build":
                next_floor += 1
                if build_min[i - 1] > 0:
                    ready_at[i] = t + build_min[i - 1] * 60
                else:
                    level[i] = 1
                    opened[i] = t
            elif kind == "level":
                level[i] += 1
            else:
                prestige[i] += 1
                level[i] = 1
        gold += sum(income(i) for i in range(1, n + 1))
    last = 0
    for i in sorted(opened):
        f, pos = (i - 1) // 5 + 1, (i - 1) % 5 + 1
        note = ""
        if pos == 1 and f > 1:
            note = "  factory %d opens, %.0f min after the one before" % (f, (opened[i] - last) / 60)
        if pos == 1:
            last = opened[i]
        print("floor %2d  factory %d  canal %d  built at %7.1f min%s" % (i, f, pos, opened[i] / 60, note))


if __name__ == "__main__":
    write_all()
    if "--timeline" in sys.argv[1:]:
        timeline()
