"""Measures the arsenal in real runs: each weapon at level 5 and each evolution against the same crowd, and what
every passive skill and every equipment kind changes.

`rows(jobs, quick)` plays the cases, `jobs` games side by side, and returns the rows of the table as tuples of
case, target, measured and pass. Run as a program, it prints them.
"""

import argparse
import functools
import json
import re
import statistics
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from playtest import ROOT, Playtest  # noqa: E402

VEHICLE = "Machine_Gun_Vehicle"
OWN_WEAPON = "Machine_Gun"
# The weapons that only their own vehicle holds, fired from its own turret: that vehicle's number and attack.
# Their damage is scaled to the first vehicle's attack, 10, so that every weapon is weighed alike.
OWN_VEHICLES = {
    "Flame_Burst_Gun": (7, 13),
    "Flame_Wave_Gun": (8, 14),
    "Bomber_Gun": (9, 15),
    "Kameha_Gun": (10, 16),
}
FIRST_ATTACK = 10
# A crowd of the first zone's own kinds, kept this large around the vehicle, which stands still.
CROWD = 60
# A crowd so thick that a weapon which strikes small spots around the vehicle finds it there at every strike.
DENSE_CROWD = 200
# Seconds of fighting that each weapon gets once the crowd has gathered.
WARM_UP = 2
FIGHT = 20
# A harmful crowd of this size, of this zone's kinds and strength, brings the vehicle down, as the bot drives
# through it, in a minute or two.
HARMFUL_CROWD = 40
HARMFUL_ZONE = 3
HARMFUL_MEASURES = ("alive", "hurtDamage", "standingHurtDamage", "standingGunDamage", "standingHp", "guardedHp")
LONGEST_LIFE = 240
# A few enemies of a later zone, whose kinds outlive a hit: knock-back moves only what a hit leaves alive, and a thick
# crowd holds up whatever is pushed into it. A crowd of the usual size of that zone comes past a weapon's first strikes
# to what strikes nearer the vehicle.
TOUGH_ZONE = 3
TOUGH_CROWD = 10
TOUGH_MEASURES = ("crowdDistance", "toughDamage")
# A harmful crowd of this zone, stood in, takes more than a tenth of the vehicle's hit points in most seconds once it
# has gathered, and brings the vehicle down in a dozen seconds or so.
SWARM_ZONE = 4
# Seconds between two looks at how far the crowd stands.
CROWD_WATCH = 0.5
# Seconds that the vehicle stands unarmed in the harmful crowd before its hit points are read: it has gathered and
# struck a few dozen times, and has not yet brought the vehicle down.
STANDING_HURT = 3
# Seconds of standing in the harmful crowd for what guards the vehicle between a weapon's strikes: long enough for three
# of the shock wave's volleys and the gaps between them, short enough that the vehicle still stands.
STANDING_GUARDED = 12
# Seconds between two looks at a first hit.
HIT_WATCH = 0.02
# Seconds of an ordinary run, driven by the bot, for what only the run's own pickups show.
LONG_DRIVE = 120
# Without a weapon nothing is killed, so no kill or pickup changes how long the vehicle lasts but what is measured.
UNARMED = "unarmed"
# A difference smaller than this share is taken for the noise of the runs.
MEASURABLE = 0.05
# Seeds a case: the rows of the rarities step by a few percent, and three seeds could turn one of them over.
SEEDS = 6

# Each weapon, the passive that evolves it with it, and its evolution ("" when it has none of its own).
WEAPONS = [
    ("Machine_Gun", "Bullet_Speed_Increase", "Machine_Gun_Evole"),
    ("Rocket_Gun", "Effect_Area_Increase", "Rocket_Gun_Evole"),
    ("Cannon_Gun", "Push_Back_Force_Increase", "Cannon_Gun_Evole"),
    ("Blade_Saw_Gun", "Item_Absorb_Range_Increase", "Blade_Saw_Gun_Evole"),
    ("Short_Gun", "Projectile_Number_Increase", "Short_Gun_Evole"),
    ("Lazer_Gun", "Cooldown_Increase", "Lazer_Gun_Evole"),
    ("Flame_Gun", "Bullet_Damage_Increase", "Flame_Gun_Evole"),
    ("Flame_Burst_Gun", "Bullet_Damage_Increase", "Flame_Burst_Gun_Evole"),
    ("Flame_Wave_Gun", "Effect_Duration_Increase", "Flame_Wave_Gun_Evole"),
    ("Bomber_Gun", "Push_Back_Force_Increase", "Bomber_Gun_Evole"),
    ("Kameha_Gun", "Cooldown_Increase", "Kameha_Gun_Evole"),
    ("Molotov_Support", "Hp_Recovery_Increase", "Molotov_Support_Evole"),
    ("Shock_Wave_Support", "Coin_Value_Increase", "Shock_Wave_Support_Evole"),
    ("Shock_Zone_Support", "Max_Hp_Increase", "Shock_Zone_Support_Evole"),
    ("Gravity_Tower_Support", "Effect_Duration_Increase", "Gravity_Tower_Support_Evole"),
    ("Lightning_Support", "Exp_Increase", "Lightning_Support_Evole"),
    ("Tesla_Coil_Support", "Luck_Increase", "Tesla_Coil_Support_Evole"),
    ("Zeus_Spear", "Crit_Incease", "Zeus_Spear_Evole"),
    ("Saw_Blade_Support", "Move_Speed_Increase", "Saw_Blade_Support_Evole"),
    ("Drone_Type_A_Support", "Effect_Area_Increase", "Drone_Support_Evole"),
    ("Drone_Type_B_Support", "", ""),
]
# The shield deals no damage until its evolution bursts, so it has no place among the damaging weapons.
SHIELD = ("EVA_Shield", "Damage_Reviced_Reduction_Increase", "EVA_Shield_Evole")

# How each passive skill is measured, at its highest level against none: the measure and the weapon held at
# level 5 meanwhile. A measure is one of the names of `UNITS`.
PASSIVES = {
    "Cooldown_Increase": ("damage", "Machine_Gun"),
    "Bullet_Damage_Increase": ("damage", "Machine_Gun"),
    "Projectile_Number_Increase": ("damage", "Machine_Gun"),
    "Crit_Incease": ("damage", "Machine_Gun"),
    "Effect_Area_Increase": ("damage", "Rocket_Gun"),
    "Effect_Duration_Increase": ("damage", "Gravity_Tower_Support"),
    # A push keeps the crowd off the vehicle for a while, which the cannon's own kills would blur.
    "Push_Back_Force_Increase": ("crowdDistance", "Cannon_Gun"),
    "Max_Hp_Increase": ("maxHp", "Machine_Gun"),
    "Hp_Recovery_Increase": ("alive", UNARMED),
    "Damage_Reviced_Reduction_Increase": ("alive", UNARMED),
    "Revival": ("alive", UNARMED),
    # Every bullet of the gun finds the crowd however fast it flies, so what speed buys is that it gets there sooner.
    "Bullet_Speed_Increase": ("firstHit", "Machine_Gun"),
    "Move_Speed_Increase": ("speed", "Machine_Gun"),
    "Item_Absorb_Range_Increase": ("absorb", "Machine_Gun"),
    "Exp_Increase": ("level", "Machine_Gun"),
    "Coin_Value_Increase": ("coins", "Machine_Gun"),
    # Luck draws a missed critical hit a second time, so it is measured beside criticals at their highest level.
    "Luck_Increase": ("damage", "Machine_Gun"),
}
PASSIVE_BESIDE = {"Luck_Increase": [("Crit_Incease", 5)]}

# How each equipment kind is measured against none: the measure and the weapon held at level 5 meanwhile.
EQUIPMENT = {
    # A dodge spares a hit: standing still, the crowd strikes steadily, while a drive's few hits come by chance.
    "Steath_Chip": ("standingHp", UNARMED),
    "Core_Chip": ("damage", "Machine_Gun"),
    # It widens what strikes an area: the tower's pull.
    "Watcher_Chip": ("damage", "Gravity_Tower_Support"),
    "Contribute_Chip": ("skills", "Machine_Gun"),
    "Energy_Absorption_Engine": ("alive", "Machine_Gun"),
    "Recoverty_Engine": ("alive", UNARMED),
    # Its attack follows the hit points lost, so it is weighed down the whole fall. Standing, the crowd takes them
    # steadily; while the bot drives, its path decides how long the fall lasts far more than the engine does.
    "Berserk_Engine": ("standingGunDamage", "Machine_Gun"),
    "Attack_Engine": ("damage", "Machine_Gun"),
    "High_Tech_Tire": ("speed", "Machine_Gun"),
    "Blessed_Shield": ("alive", UNARMED),
    # It rises only when a tenth of the hit points goes within a second, which a crowd that the bot drives through
    # seldom takes; a swarm stood in takes that again as soon as the shield can rise again.
    "Insurance_Shield": ("swarmAlive", UNARMED),
    "Riot_Shield": ("maxHp", "Machine_Gun"),
    "Gravity_Tower": ("damage", "Gravity_Tower_Support"),
    # It strikes back from the shield, so the shield is held alone.
    "EVA_Protecter": ("standingHurtDamage", "EVA_Shield"),
    # Its bombs fall faster on a small disc, which a crowd of the usual size leaves empty half the time.
    "Tuned_Drone": ("denseDamage", "Drone_Type_A_Support"),
    # It slows what the zone burns, so the crowd comes through it to the vehicle later. While the bot drives, its path
    # decides how long the vehicle lasts far more than the slow does.
    "Radian_Add": ("standingHp", "Shock_Zone_Support"),
    "Molotov_Thrower": ("damage", "Molotov_Support"),
    "Sky_Rocket_Upgrade": ("damage", "Lightning_Support"),
    # Its blades turn inside the others, so they strike only what outlives the outer ring: enemies of the first zone
    # never come that far.
    "Mini_Saw": ("toughDamage", "Saw_Blade_Support"),
    # Its rings linger after they have grown and strike what walks into them meanwhile, so fewer of the crowd reach the
    # vehicle in the gaps between volleys; the wave is held alone, as the gun's kills would blur that. A harmless crowd
    # dies at the rings' first touch whether they linger or not.
    "Reversed_Shock_Wave": ("guardedHp", "Shock_Wave_Support"),
    "Bouncing_Thunder": ("damage", "Tesla_Coil_Support"),
    "Sigil_Drawer": ("damage", "Zeus_Spear"),
}
RARITIES = ["Common", "Rare", "Mythical", "Legendary", "Immortal", "Arcana", "Ancient"]

# What each measure means in the table.
UNITS = {
    "damage": "damage in {fight} s",
    "toughDamage": "damage in {fight} s of a crowd of zone {zone}",
    "drivingDamage": "damage in {fight} s of driving",
    "denseDamage": "damage in {fight} s of a crowd of {dense}",
    "hurtDamage": "damage before falling",
    "standingHurtDamage": "damage before falling, standing",
    "standingGunDamage": "damage before falling, standing with the gun",
    "alive": "s alive",
    "swarmAlive": "s alive standing in a harmful crowd of zone {swarm}",
    "standingHp": "hp after {standing} s standing in a harmful crowd",
    "guardedHp": "hp after {guarded} s standing in a harmful crowd, the weapon alone",
    "firstHit": "s from the first shot to the first hit, less is better",
    "maxHp": "max hp",
    "speed": "top speed",
    "absorb": "pickup radius",
    "level": "level after {drive} s of driving",
    "coins": "coins after {drive} s of driving",
    "skills": "skills after the start",
    "crowdDistance": "mean distance of a crowd of {tough} of zone {zone}, the weapon alone",
}

# Measures where less is better.
LESS_IS_BETTER = {"firstHit"}

VEHICLE_NAMES = {7: "Flame_Burst_Gun_Vehicle", 8: "Flame_Wave_Gun_Vehicle", 9: "Bomber_Gun_Vehicle",
                 10: "Kameha_Gun_Vehicle"}


def profile(vehicle, zone=1):
    owned = {VEHICLE: 1}
    if vehicle:
        owned[VEHICLE_NAMES[vehicle]] = 1
    return {"maxMapUnlock": zone, "currentMap": zone, "vehicleUpgrades": owned, "currentVehicle": vehicle,
            "dataZoneRecord": {str(number): 0 for number in range(1, zone + 1)}, "IsPlayTut": True}


class Run:
    """One run of a zone, the first unless another is named, on the first vehicle, unless another is named by its
    number, with the bot standing still to begin with."""

    def __init__(self, seed, item=None, vehicle=0, zone=1):
        self._files = tempfile.TemporaryDirectory(prefix="orvell-arsenal-")
        folder = Path(self._files.name)
        (folder / "profile.json").write_text(json.dumps(profile(vehicle, zone)))
        options = ["--seed", str(seed), "--profile", str(folder / "profile.json")]
        if item is not None:
            identity = f"{item}/00000000-0000-4000-8000-000000000001"
            equipment = {"lstEquipmentOwned": [identity], "equipmentEquiped": [identity]}
            (folder / "equipment.json").write_text(json.dumps(equipment))
            options += ["--equipment", str(folder / "equipment.json")]
        self.game = Playtest(options, services="rewarded: {load: never}\ninterstitial: {load: never}\n")

    def start(self):
        game = self.game
        game.send("until UiHome 5")
        game.send("wait 3")
        game.send("tap Accept")
        game.send("wait 2.1")
        game.send("tap Play")
        game.send("until UIInGame 3")
        game.send("bot stand")
        return self

    def run(self):
        return self.game.state()["run"]

    def hold(self, weapon, level=5):
        """The weapon at that level, beside the vehicle's own at its first level."""
        for _ in range(level - self.run()["skills"].get(weapon, 0)):
            self.game.send(f"grant {weapon}")

    def grant(self, skill, times=1):
        for _ in range(times):
            self.game.send(f"grant {skill}")

    def damage(self, seconds=FIGHT, driving=False, crowd=CROWD):
        """Damage dealt in that many seconds of a harmless crowd, once it has gathered."""
        if driving:
            self.game.send("bot drive")
        self.game.send(f"crowd {crowd}")
        self.game.send(f"wait {WARM_UP}")
        before = self.run()["damage"]
        self.game.send(f"wait {seconds}")
        after = self.run()["damage"]
        self.game.send("crowd 0")
        return after - before

    def crowd_distance(self):
        """The mean distance from the vehicle to a small crowd, looked at through the fight once it has gathered."""
        self.game.send(f"crowd {TOUGH_CROWD}")
        self.game.send(f"wait {WARM_UP}")
        distances = []
        for _ in range(round(FIGHT / CROWD_WATCH)):
            self.game.send(f"wait {CROWD_WATCH}")
            distances.append(self.run()["crowdDistance"])
        self.game.send("crowd 0")
        return statistics.fmean(distances)

    def fall(self, driving=True):
        """Seconds alive and damage dealt in a harmful crowd that the bot drives through, or stands in; a free
        revival is taken when there is one."""
        game = self.game
        game.send("bot drive" if driving else "bot stand")
        game.send(f"crowd {HARMFUL_CROWD} harmful")
        before = self.run()["damage"]
        alive = 0.0
        while alive < LONGEST_LIFE:
            game.send("wait 0.25")
            alive += 0.25
            state = game.state()
            if "UIDie" not in state["screens"]:
                continue
            # The revival's button comes once the screen has come in.
            game.send("wait 1")
            state = game.state()
            if any(button["name"] == "Free" for button in state["buttons"]):
                game.send("tap Free")
                game.send("wait 0.5")
                continue
            break
        return alive, self.run()["damage"] - before

    def standing_hp(self, seconds=STANDING_HURT):
        """Hit points left after standing that long in a harmful crowd, which gathers meanwhile."""
        self.game.send("bot stand")
        self.game.send(f"crowd {HARMFUL_CROWD} harmful")
        self.game.send(f"wait {seconds}")
        return self.run()["hp"]

    def first_hit(self, weapon):
        """Seconds from the weapon's first shot, made when it is granted once a lone enemy has come, to its first
        hit."""
        game = self.game
        game.send("crowd 1")
        game.send("wait 0.1")
        before = self.run()["damage"]
        self.hold(weapon)
        waited = 0.0
        while self.run()["damage"] == before and waited < 5:
            game.send(f"wait {HIT_WATCH}")
            waited += HIT_WATCH
        return waited

    def speed(self):
        """The vehicle's top speed while the bot drives, over quarter seconds: the others hold its turns."""
        game = self.game
        game.send("bot drive")
        game.send("wait 1")
        last = self.run()
        steps = []
        for _ in range(16):
            game.send("wait 0.25")
            now = self.run()
            steps.append(((now["x"] - last["x"]) ** 2 + (now["y"] - last["y"]) ** 2) ** 0.5 / 0.25)
            last = now
        return max(steps)

    def close(self):
        self.game.close()
        self._files.cleanup()


def measure(seed, measure_name, weapon, skills=(), item=None):
    """One figure of a measure in one run, with that weapon at level 5 unless it is None."""
    vehicle = OWN_VEHICLES.get(weapon, (0, 0))[0]
    zone = (TOUGH_ZONE if measure_name in TOUGH_MEASURES else HARMFUL_ZONE if measure_name in HARMFUL_MEASURES
            else SWARM_ZONE if measure_name == "swarmAlive" else 1)
    run = Run(seed, item, vehicle, zone)
    try:
        run.start()
        if measure_name == "skills":
            # The start picks come half a second apart, and the bot takes each.
            run.game.send("wait 6")
            return len(run.run()["skills"])
        if weapon == UNARMED or measure_name == "firstHit":
            run.game.send(f"drop {OWN_WEAPON}")
        elif weapon:
            run.hold(weapon)
            if measure_name in ("standingHurtDamage", "guardedHp", "crowdDistance"):
                run.game.send(f"drop {OWN_WEAPON}")
        for skill, times in skills:
            run.grant(skill, times)
        if measure_name == "firstHit":
            return run.first_hit(weapon)
        if measure_name == "standingHp":
            return run.standing_hp()
        if measure_name == "guardedHp":
            return run.standing_hp(STANDING_GUARDED)
        if measure_name in ("damage", "toughDamage"):
            return run.damage()
        if measure_name == "crowdDistance":
            return run.crowd_distance()
        if measure_name == "denseDamage":
            return run.damage(crowd=DENSE_CROWD)
        if measure_name == "drivingDamage":
            return run.damage(driving=True)
        if measure_name in ("alive", "swarmAlive", "hurtDamage", "standingHurtDamage", "standingGunDamage"):
            alive, dealt = run.fall(driving=measure_name in ("alive", "hurtDamage"))
            return alive if measure_name in ("alive", "swarmAlive") else dealt
        if measure_name == "speed":
            return run.speed()
        if measure_name in ("maxHp", "absorb"):
            return run.run()[measure_name]
        if measure_name in ("level", "coins"):
            run.game.send("bot drive")
            run.game.send(f"wait {LONG_DRIVE}")
            return run.run()[measure_name]
        raise ValueError(measure_name)
    finally:
        run.close()


def weapon_damage(seed, weapon, skills=()):
    """What the weapon adds to the vehicle's own at its first level; a weapon of its own vehicle alone, scaled."""
    if weapon in OWN_VEHICLES:
        return measure(seed, "damage", weapon, skills) * FIRST_ATTACK / OWN_VEHICLES[weapon][1]
    dealt = measure(seed, "damage", weapon, skills)
    if weapon == OWN_WEAPON:
        return dealt
    return dealt - own_weapon_alone(seed)


@functools.lru_cache(maxsize=None)
def own_weapon_alone(seed):
    """Damage of the vehicle's own weapon at its first level, alone."""
    return measure(seed, "damage", None)


def mean(pool, seeds, *arguments, how=measure, **named):
    """The mean of a measure over the seeds, played in the pool."""
    futures = [pool.submit(how, seed, *arguments, **named) for seed in seeds]
    return lambda: statistics.fmean(future.result() for future in futures)


@functools.lru_cache(maxsize=None)
def passive_levels(passive):
    """The highest level of a passive skill, read from the skill data."""
    text = (ROOT / "content" / "data" / "skills.yaml").read_text()
    found = re.search(rf"^  {passive}: {{.*MaxLevel: (\d+)", text[text.index("PassiveSkillData:"):], re.MULTILINE)
    return int(found.group(1))


def unit_of(measure_name):
    """What the measure means, in the table's words."""
    return UNITS[measure_name].format(fight=FIGHT, drive=LONG_DRIVE, standing=STANDING_HURT, guarded=STANDING_GUARDED,
                                      dense=DENSE_CROWD, tough=TOUGH_CROWD, zone=TOUGH_ZONE, swarm=SWARM_ZONE)


def ratio(value, base):
    return value / base if base else float("inf") if value else 1.0


def gain(measure_name, value, base):
    """How many times better the value is than the base, by that measure."""
    return ratio(base, value) if measure_name in LESS_IS_BETTER else ratio(value, base)


def rows(jobs, quick, only=()):
    """The arsenal's rows: (case, target, measured, pass), with `jobs` games at once; `quick` plays fewer. With
    `only`, just the rows of those passives and equipment kinds, and no weapon's."""
    seeds = [11] if quick else list(range(11, 11 + SEEDS))
    rarities = [RARITIES[0], RARITIES[-1]] if quick else RARITIES
    wanted = set(only)
    with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        levelled = {} if wanted else {key: mean(pool, seeds, key, how=weapon_damage) for key, _, _ in WEAPONS}
        evolved = {}
        for key, partner, evolution in [] if wanted else WEAPONS + [SHIELD]:
            if evolution:
                evolved[key] = mean(pool, seeds, key, skills=[(partner, 1), (evolution, 1)], how=weapon_damage)
        bases = {}
        passives = {}
        for passive, (measure_name, weapon) in PASSIVES.items():
            if wanted and passive not in wanted:
                continue
            beside = PASSIVE_BESIDE.get(passive, [])
            bases.setdefault((measure_name, weapon, tuple(beside)),
                             mean(pool, seeds, measure_name, weapon, skills=beside))
            passives[passive] = mean(pool, seeds, measure_name, weapon,
                                     skills=beside + [(passive, passive_levels(passive))])
        items = {}
        for kind, (measure_name, weapon) in EQUIPMENT.items():
            if wanted and kind not in wanted:
                continue
            bases.setdefault((measure_name, weapon, ()), mean(pool, seeds, measure_name, weapon))
            for rarity in rarities:
                items[kind, rarity] = mean(pool, seeds, measure_name, weapon, item=f"{kind}_{rarity}")

        table = []
        evolutions = {key: evolution for key, _, evolution in WEAPONS}
        damages = {key: result() for key, result in levelled.items()}
        median = statistics.median(damages.values()) if damages else 0
        for key, value in damages.items():
            share = value / median
            table.append((f"{key} at level 5", "0.5 to 2 x the median",
                          f"{value:.0f} ({share:.2f} x {median:.0f})", 0.5 <= share <= 2))
        for key, result in evolved.items():
            value = result()
            if key == SHIELD[0]:
                table.append((f"{SHIELD[2]}", "deals damage (the shield itself deals none)", f"{value:.0f}",
                              value > 0))
                continue
            share = ratio(value, damages[key])
            table.append((evolutions[key], "at least 1.5 x its weapon at level 5", f"{value:.0f} ({share:.2f} x)",
                          share >= 1.5))
        for passive, result in passives.items():
            measure_name, weapon = PASSIVES[passive]
            beside = tuple(PASSIVE_BESIDE.get(passive, []))
            base = bases[measure_name, weapon, beside]()
            value = result()
            unit = unit_of(measure_name)
            table.append((f"{passive} at level {passive_levels(passive)}",
                          f"{MEASURABLE:.0%} over none, by {unit}", f"{value:.2f} against {base:.2f}",
                          gain(measure_name, value, base) >= 1 + MEASURABLE))
        for kind, (measure_name, weapon) in EQUIPMENT.items():
            if (kind, rarities[0]) not in items:
                continue
            base = bases[measure_name, weapon, ()]()
            values = [items[kind, rarity]() for rarity in rarities]
            unit = unit_of(measure_name)
            measured = ", ".join(f"{value:.1f}" for value in values)
            table.append((f"{kind}, {rarities[0]} to {rarities[-1]}",
                          f"the highest {MEASURABLE:.0%} over none ({base:.1f}), by {unit}; "
                          f"none {MEASURABLE:.0%} below the rarity under it", measured,
                          ratio(values[-1], base) >= 1 + MEASURABLE
                          and all(later >= earlier * (1 - MEASURABLE) for earlier, later in zip(values, values[1:]))))
        return table


def main():
    parser = argparse.ArgumentParser(description="Measures the arsenal in real runs and prints its table.")
    parser.add_argument("--quick", action="store_true", help="one seed, and only the lowest and highest rarity")
    parser.add_argument("--jobs", type=int, default=2, help="games side by side")
    parser.add_argument("--only", nargs="+", default=[], metavar="KEY",
                        help="just the rows of these passives and equipment kinds")
    options = parser.parse_args()
    unknown = set(options.only) - set(PASSIVES) - set(EQUIPMENT)
    if unknown:
        parser.error(f"no passive or equipment kind is named {', '.join(sorted(unknown))}")
    table = rows(options.jobs, options.quick, options.only)
    width = max(len(row[0]) for row in table)
    for case, target, measured, passed in table:
        print(f"{case:<{width}}  {'pass' if passed else 'FAIL'}  {measured}  ({target})")
    failed = sum(1 for row in table if not row[3])
    print(f"{len(table) - failed} of {len(table)} hold")


if __name__ == "__main__":
    main()
