#!/usr/bin/env python3
"""Writes upgrade_lines.txt, vehicle lines of older versions each followed by the version-53 line
it must become, and every_kind.veh, a vehicle file with one vehicle of every kind at version 53.
The old line layouts and the version-53 formats are described here on their own, field by field,
so the tables do not come from the reader they check. Run from this folder."""

def gated(v, pairs):
    return [(f, 'i') for f, since in pairs if v >= since]

def ints(names):
    return [(f, 'i') for f in names]

def form(v):
    return 'full' if v >= 30 else 'noanim' if v >= 12 else 'short'

def graphic(prefix, f):
    toks = [(prefix + '.blob', 'n'), (prefix + '.name', 'n'), (prefix + '.lp', 'i'), (prefix + '.po', 'i')]
    if f != 'short':
        toks += ints([prefix + '.hue', prefix + '.sat', prefix + '.val'])
    if f == 'full':
        toks += ints([prefix + '.anim'])
    return toks

def sound(prefix):
    return [(prefix + '.blob', 'n'), (prefix + '.name', 'n'), (prefix + '.sim', 'i'), (prefix + '.spare', 'i')]

ARMOR = ['self', 'pass', 'selfPct', 'passPct']
BALL1 = ['ballFriction1', 'ballSpeed1', 'ballLow1', 'ballHigh1']
BALL2 = ['ballKey1', 'ballFriction2', 'ballSpeed2', 'ballLow2', 'ballHigh2', 'ballKey2']
SIGHT = ['sightDistance', 'sightAngle', 'xRay', 'combatAwarenessTime', 'shareSiblingKills']
CARRY = ['soccerCarryRoll', 'soccerCarryArmor', 'flagCarryRoll', 'flagCarryArmor']

def common(v):
    t = [('id', 'i'), ('name', 't'), ('positionLogic', 't'), ('description', 't'), ('hitPoints', 'i'), ('weight', 'i')]
    t += gated(v, [('classId', 31)])
    for a in range(6):
        t += ints(['armor%d.%s' % (a, f) for f in ARMOR])
    t += ints(['barrelLength', 'fireHeight'])
    t += ints(['physicsRadius', 'triggerRadius']) if v >= 34 else ints(['radius'])
    t += ints(['vehiclePhysicsOwned', 'vehiclePhysicsUnowned', 'weaponPhysicsOwned', 'weaponPhysicsUnowned']) \
        if v >= 11 else [(None, 'i')] * 2
    t += ints(['lowZ', 'highZ', 'pickupItemId', 'controllable'])
    t += gated(v, [('warpable', 8)])
    t += ints(['energyCostPerTick', 'normalWeight', 'stopWeight'])
    t += gated(v, [('displayHealthMode', 1)])
    t += ints(['weapon%d' % i for i in range(6)] + ['child%d' % i for i in range(8)])
    if 6 <= v <= 30:
        t += [(None, 'i')] * 31
    t += gated(v, [('explodeItemId', 17), ('radarPrizeDistance', 35), ('getInMode', 36), ('visualHeight', 37),
                   ('dropItemId', 46), ('dropItemQuantity', 46)])
    if v >= 5:
        for p in ['ground', 'firing']:
            t += ints([p + 'Distance', p + 'Frequency', p + 'Speed', p + 'Color']) + graphic(p + 'Graphic', form(v))
        t += ints(['energyMax', 'energyRate']) + gated(v, [('energyStart', 21)])
    if v >= 9:
        t += ints(['ballThrowTime'])
        if v < 24:
            t += [(None, 'i')]
        t += ints(BALL1)
        if v >= 15:
            t += ints(BALL2)
        t += ints(['allowWeaponsWithBall'])
        if v >= 24:
            t += ints(['prox%d' % i for i in range(16)])
        if v < 23:
            t += [(None, 'i')]
    if v >= 29:
        t += ints(CARRY)
    if v >= 33:
        t += [('event0', 't')]
    if v >= 38:
        t += [('event1', 't'), ('event2', 't')]
    if v >= 42:
        t += ints(SIGHT)
    t += gated(v, [('relativeId', 47)])
    if v >= 50:
        t += gated(v, [('friendlyRadarDisplay', 52)]) + ints(['friendlyRadarColor'])
        t += gated(v, [('enemyRadarDisplay', 52)]) + ints(['enemyRadarColor'])
    if v >= 48:
        for k in range(30):
            t += ints(['held%d' % k, 'heldX%d' % k])
    return t

CAR_GRAPHICS = ['rollGraphic', 'emptyGraphic', 'brokenGraphic', 'thrustGraphic', 'smokeGraphic', 'stoppedGraphic']
CAR_SOUNDS = ['idleSound', 'thrustSound', 'rotateSound']
CAR_NUMBERS = ['bouncePercent', 'mode', 'removeTimerDead', 'removeTimerUnoccupied', 'removeTimerGlobal',
               'thrustOffsetX', 'thrustOffsetY', 'thrustHeight', 'thrustEffectSpeed', 'smokeCount', 'smokeDelta',
               'hyperEnergyCost', 'gravityAcceleration', 'floorBouncePercent', 'thrustWhileFlying',
               'rotateWhileFlying', 'catchLipPercent', 'portalGravity', 'thrustDelay', 'thrustOffsetDelay']
TERRAIN = ['rollAllowed', 'rollFriction', 'rollThrust', 'rollRotate', 'rollTopSpeed', 'strafeThrust',
           'hyperTopSpeed', 'hyperThrust', 'backwardThrust', 'backwardHyperThrust']

def car(v):
    t = []
    for e in range(16):
        t += gated(v, [('terrain%d.%s' % (e, f), since) for f, since in
                       zip(TERRAIN, [0, 0, 0, 0, 0, 4, 16, 16, 32, 32])])
    t += gated(v, list(zip(CAR_NUMBERS, [0, 0, 2, 2, 2, 5, 5, 5, 43, 5, 5, 16, 18, 18, 20, 20, 28, 40, 41, 41])))
    for g in CAR_GRAPHICS:
        t += graphic(g, form(v))
    if v >= 19:
        t += graphic('shadowGraphic', 'full' if v >= 30 else 'noanim')
    for s in CAR_SOUNDS:
        t += sound(s)
    if v >= 4:
        t += sound('deathSound')
    return t

DEP_NUMBERS = ['rotateLeft', 'rotateRight', 'parentRelativeRotation', 'angleStart', 'angleLength', 'centerDeltaX',
               'centerDeltaY', 'centerDeltaZ', 'sortAdjust', 'disableWhenParentDead', 'disableWhenParentEmpty',
               'lowAngle', 'highAngle', 'elevationSpeed']
DEP_GRAPHICS = ['occupiedGraphic', 'emptyGraphic', 'brokenGraphic']

def dependent(v):
    t = gated(v, list(zip(DEP_NUMBERS, [0, 0, 0, 0, 0, 0, 0, 27, 0, 14, 38, 44, 44, 44])))
    if v >= 44:
        t += sound('elevateSound')
    for g in DEP_GRAPHICS:
        t += graphic(g, form(v))
    return t + sound('rotateSound')

COMP_NUMBERS = ['rotateSpeed', 'angleStart', 'angleLength', 'trackingTime', 'trackingRadius', 'trackingWeightLow',
                'trackingWeightHigh', 'fireRadius', 'repairRate', 'hitPointsToOperate', 'removeTimerGlobal',
                'randomizeAim', 'obeyLineOfSight', 'energyMax2', 'energyRate2', 'destroyable', 'densityRadius',
                'densityMaxType', 'densityMaxActive', 'densityMaxInactive', 'maxTypePerPlayer', 'frequencyMaxType',
                'frequencyMaxActive', 'frequencyMaxInactive', 'frequencyDensityMaxType', 'frequencyDensityMaxActive',
                'frequencyDensityMaxInactive', 'chainBuildingRequired', 'chainOperationRequired', 'chainTurretId',
                'chainRadius', 'chainCount']
COMP_SINCE = [0, 0, 0, 0, 0, 30, 30, 0, 0, 0, 7, 7, 7, 7, 7, 10, 13, 13, 13, 13, 53, 13, 13, 13, 39, 39, 39,
              53, 53, 53, 53, 53]
PRODUCTION = [('title', 't'), ('producedId', 'i'), ('quantity', 'i'), ('forTeam', 'i'), ('produceTime', 'i'),
              ('playerItemId', 'i'), ('playerItemAmount', 'i'), ('cashCost', 'i'), ('skillLogic', 't'),
              ('teamItemId', 'i'), ('teamItemAmount', 'i'), ('teamLogic', 't'), ('teamQueueRequest', 'i'),
              ('confirm', 'i')]

def computer(v):
    t = gated(v, list(zip(COMP_NUMBERS, COMP_SINCE)))
    if v >= 49:
        t += [('takeOwnershipLogic', 't'), ('stealOwnershipLogic', 't')]
    t += gated(v, [('turretGraphicZAdjust', 27)])
    t += graphic('baseGraphic', form(v)) + graphic('turretGraphic', form(v))
    if v >= 22:
        for e in range(16):
            t += [('prod%d.%s' % (e, f), k) for f, k in PRODUCTION if f != 'confirm' or v >= 51]
    return t

DEFAULTS = {'vehiclePhysicsOwned': 1, 'vehiclePhysicsUnowned': 1, 'weaponPhysicsUnowned': 1, 'controllable': 1,
            'warpable': 1, 'radarPrizeDistance': -1, 'energyMax': -1, 'energyRate': -1, 'energyStart': -1,
            'ballThrowTime': -1, 'ballFriction1': -1, 'ballFriction2': -1, 'ballLow1': 45, 'ballHigh1': 45,
            'ballKey1': 1, 'allowWeaponsWithBall': 1, 'friendlyRadarDisplay': 1, 'enemyRadarDisplay': 1,
            'friendlyRadarColor': -1, 'enemyRadarColor': -1,
            'thrustEffectSpeed': 4000, 'thrustWhileFlying': 1, 'rotateWhileFlying': 1, 'catchLipPercent': 1000,
            'thrustDelay': 10, 'thrustOffsetDelay': 24, 'elevationSpeed': 400,
            'trackingWeightHigh': 100000, 'densityRadius': 800, 'densityMaxType': 2, 'densityMaxActive': 2,
            'densityMaxInactive': -1, 'maxTypePerPlayer': -1, 'frequencyMaxType': 10, 'frequencyMaxActive': 10,
            'frequencyMaxInactive': -1, 'frequencyDensityMaxType': -1, 'frequencyDensityMaxActive': -1,
            'frequencyDensityMaxInactive': -1, 'chainTurretId': -1,
            'takeOwnershipLogic': '1&!1', 'stealOwnershipLogic': '1&!1'}
for i in range(16):
    DEFAULTS['prox%d' % i] = -1
    DEFAULTS['terrain%d.rollFriction' % i] = -1
    DEFAULTS['terrain%d.rollThrust' % i] = -1
for k in range(30):
    DEFAULTS['held%d' % k] = -1
    DEFAULTS['heldX%d' % k] = -1
TEXTS = ('name', 'positionLogic', 'description', 'event0', 'event1', 'event2', 'takeOwnershipLogic',
         'stealOwnershipLogic')

def get(rec, f):
    if f in rec:
        return rec[f]
    if f in DEFAULTS:
        return DEFAULTS[f]
    if f.endswith(('.blob', '.name', '.title', '.skillLogic', '.teamLogic')) or f in TEXTS:
        return ''
    return 0

def g_text(rec, p):
    return '%s,%s,%d,%d,%d,%d,%d,%d' % tuple(get(rec, p + s) for s in
                                             ['.blob', '.name', '.lp', '.po', '.hue', '.sat', '.val', '.anim'])

def s_text(rec, p):
    return '%s,%s,%d,%d' % (get(rec, p + '.blob'), get(rec, p + '.name'), get(rec, p + '.sim'), 0)

def joined(rec, names):
    return ','.join(str(get(rec, f)) for f in names)

def w_common(code, rec):
    g = lambda f: get(rec, f)
    armor = ','.join(joined(rec, ['armor%d.%s' % (a, f) for f in ARMOR]) for a in range(6))
    tick = lambda p: '%d,%d,%d,%d,%s' % (g(p + 'Distance'), g(p + 'Frequency'), g(p + 'Speed'), g(p + 'Color'),
                                         g_text(rec, p + 'Graphic'))
    held = ','.join('%d,%d' % (g('held%d' % k), g('heldX%d' % k)) for k in range(30))
    return ('%d,v53,%d,"%s","%s","%s",  %d,%d,%d,%s,%d,  %s,  %s,  %s,  %d,%s,%s,  %s,  %s,  %s,  %s,  '
            '%s,  %s,  %s,%s,  "%s","%s","%s",  %s,  %s,%s' %
            (code, g('id'), g('name'), g('positionLogic'), g('description'), g('hitPoints'), g('weight'),
             g('classId'), armor, g('barrelLength'),
             joined(rec, ['fireHeight', 'physicsRadius', 'triggerRadius', 'vehiclePhysicsOwned',
                          'vehiclePhysicsUnowned', 'weaponPhysicsOwned', 'weaponPhysicsUnowned']),
             joined(rec, ['lowZ', 'highZ', 'pickupItemId', 'controllable']),
             joined(rec, ['warpable', 'energyCostPerTick', 'normalWeight', 'stopWeight']),
             g('displayHealthMode'), joined(rec, ['weapon%d' % i for i in range(6)]),
             joined(rec, ['child%d' % i for i in range(8)]),
             joined(rec, ['explodeItemId', 'radarPrizeDistance', 'getInMode', 'visualHeight', 'dropItemId',
                          'dropItemQuantity']),
             tick('ground'), tick('firing'),
             joined(rec, ['energyMax', 'energyRate', 'energyStart', 'ballThrowTime', 'ballFriction1']),
             joined(rec, ['ballSpeed1', 'ballLow1', 'ballHigh1', 'ballKey1', 'ballFriction2']),
             joined(rec, ['ballSpeed2', 'ballLow2', 'ballHigh2', 'ballKey2', 'allowWeaponsWithBall']),
             joined(rec, ['prox%d' % i for i in range(16)]), joined(rec, CARRY),
             g('event0'), g('event1'), g('event2'), joined(rec, SIGHT + ['relativeId']),
             joined(rec, ['friendlyRadarDisplay', 'friendlyRadarColor', 'enemyRadarDisplay', 'enemyRadarColor']),
             held))

def w_car(rec):
    terrain = ','.join('%s,  %s' % (joined(rec, ['terrain%d.%s' % (e, f) for f in TERRAIN[:6]]),
                                    joined(rec, ['terrain%d.%s' % (e, f) for f in TERRAIN[6:]])) for e in range(16))
    n = CAR_NUMBERS
    return (w_common(2, rec) + ',    %s,  %s,  %s,  %s,  %s,  %s,  %s' %
            (terrain, joined(rec, n[0:5]), joined(rec, n[5:11]), joined(rec, n[11:16]), joined(rec, n[16:20]),
             ','.join(g_text(rec, g) for g in CAR_GRAPHICS + ['shadowGraphic']),
             ','.join(s_text(rec, s) for s in CAR_SOUNDS + ['deathSound'])))

def w_dependent(rec):
    n = DEP_NUMBERS
    return (w_common(3, rec) + ',    %s, %s, %s,  %s,%s,  %s,%s' %
            (joined(rec, n[0:5]), joined(rec, n[5:9]), joined(rec, n[9:11]), joined(rec, n[11:14]),
             s_text(rec, 'elevateSound'), ','.join(g_text(rec, g) for g in DEP_GRAPHICS), s_text(rec, 'rotateSound')))

def w_computer(rec):
    n = COMP_NUMBERS
    entries = []
    for e in range(16):
        p = lambda f: get(rec, 'prod%d.%s' % (e, f))
        entries.append('"%s",%d,%d,%d,%d,  %d,%d,%d,"%s",  %d,%d,"%s",%d,  %d' %
                       tuple(p(f) for f, k in PRODUCTION))
    return (w_common(5, rec) + ',    %s,  %s,  %s,  %s,  %s,  %s, %s,  "%s","%s",  %d,%s,%s,  %s' %
            (joined(rec, n[0:4]), joined(rec, n[4:10]), joined(rec, n[10:14]), joined(rec, n[14:18]),
             joined(rec, n[18:23]), joined(rec, n[23:27]), joined(rec, n[27:32]), get(rec, 'takeOwnershipLogic'),
             get(rec, 'stealOwnershipLogic'), get(rec, 'turretGraphicZAdjust'), g_text(rec, 'baseGraphic'),
             g_text(rec, 'turretGraphic'), ','.join(entries)))

KINDS = {
    2: (lambda v: common(v) + car(v), w_car),
    3: (lambda v: common(v) + dependent(v), w_dependent),
    4: (common, lambda rec: w_common(4, rec)),
    5: (lambda v: common(v) + computer(v), w_computer),
}
# References whose names held numbers below version 3.
NUMBERED = tuple(g + '.' for g in CAR_GRAPHICS + CAR_SOUNDS + DEP_GRAPHICS + ['rotateSound', 'baseGraphic',
                                                                             'turretGraphic'])

def case(code, v, **over):
    """One old line of kind `code` at version `v`, and the version-53 line it must become."""
    toks = KINDS[code][0](v)
    rec = {}
    fields = []
    n = 0
    for f, kind in toks:
        n += 1
        if f is None:
            value = 'old%d' % n if kind == 't' else 9000 + n
        elif f in over:
            value = over[f]
        elif kind == 'i':
            # Distinct values of either sign that every field, 16-bit ones included, holds unchanged.
            value = (n * 7) % 120 - 20 if f.endswith(('.hue', '.sat', '.val')) else (n * 37) % 3000 - 400
        elif kind == 't':
            value = '%s %d, v%d' % (f.split('.')[-1], n, v)
        else:  # archive and member names
            value = str(n) if v < 3 and f.endswith('.name') else '%s%d' % (f.split('.')[1], n)
        if f is not None:
            rec[f] = value
        fields.append(('"%s"' % value) if kind == 't' else str(value))
    if 'id' not in over:
        rec['id'] = 100 + len(CASES)
        fields[0] = str(rec['id'])
    old = '%d,' % code + ('v%d,' % v if v > 0 else '') + ','.join(fields)
    # What the reader does beyond taking fields in order.
    if v < 34:
        r = rec.pop('radius')
        rec['triggerRadius'] = r
        rec['physicsRadius'] = -1 if r == -1 else max(r - 8, 1)
    if v < 3:
        for f in list(rec):
            if f.endswith('.name') and f.startswith(NUMBERED):
                rec[f] = ('wav%05d' if 'Sound' in f else 'gfx%05d') % int(rec[f])
    if code == 2 and v < 4:
        rec['deathSound.blob'] = 'None'
    CASES.append((old, KINDS[code][1](rec)))

CASES = []
for v in range(54):
    case(4, v)
for v, r in [(33, 20), (33, 5), (33, -1), (33, 9), (34, 20)]:
    case(4, v, radius=r) if v < 34 else case(4, v)
for v in [0, 1, 2, 3, 4, 5, 15, 16, 18, 19, 20, 27, 28, 29, 30, 31, 32, 39, 40, 41, 42, 43, 53]:
    case(2, v)
for v in [0, 2, 3, 13, 14, 26, 27, 29, 30, 37, 38, 43, 44, 53]:
    case(3, v)
for v in [0, 2, 3, 6, 7, 9, 10, 12, 13, 21, 22, 26, 27, 29, 30, 38, 39, 48, 49, 50, 51, 52, 53]:
    case(5, v)

with open('upgrade_lines.txt', 'w', newline='\n') as f:
    f.write('# Pairs of lines: a vehicle line of an older version, then the version-53 line it becomes.\n')
    for old, new in CASES:
        f.write(old + '\n' + new + '\n')

# A vehicle file of every kind at version 53, as the suite writes it: ascending ids.
rows = {}
for old, new in CASES:
    code = int(new.split(',')[0])
    if old.startswith('%d,v53,' % code):
        rows[int(new.split(',')[2])] = new
rows[900] = '6,v53,900,"Arena, nested","more\\arena.veh"'
with open('every_kind.veh', 'w', newline='\r\n') as f:
    for vid in sorted(rows):
        f.write(rows[vid] + '\n')
