#!/usr/bin/env python3
"""Writes the feedback questionnaires' templates under assets/Prefabs/Feedback/ and their texts
(text/<language>/feedback.txt). Run after changing a window; --check only reports stale files."""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, 'assets')
LANGUAGES = ['Chinese', 'ChineseSimple', 'English', 'Japanese', 'Korean', 'Polish', 'Russian']
SHEET = 'sprites/feedback/feedback'
MENU = 'sprites/ui/menu'
PIXEL = 'sprites/title/title#pixel'
LAYER = 'Modal'
TEXT_DB = 2  # the window's text database

TEXTS = [
    ('title', 'Tell us what you think!'),
    ('next', 'Next'), ('back', 'Back'), ('submit', 'Send'), ('exit', 'X'),
    ('error', 'Could not send. Try again later.'),
    ('thanks', 'Thank you for your feedback!'),
    ('q1', 'How fun is the game?'),
    ('q1_0', 'Awesome!'), ('q1_1', 'Good'), ('q1_2', 'Meh'), ('q1_3', 'Bad'),
    ('q2', 'How difficult is it?'),
    ('q2_0', 'Too difficult'), ('q2_1', 'Difficult'), ('q2_2', 'Normal'), ('q2_3', 'Easy'),
    ('q2_4', 'Too easy'),
    ('q3', 'Favourite levels?'),
    ('q3_0', 'Springs'), ('q3_1', 'Logs'), ('q3_2', 'Umbrellas'), ('q3_3', 'Beach'),
    ('q3_4', 'Spooky'), ('q3_5', 'Vines'), ('q3_6', 'Balloon'), ('q3_7', 'Boss'),
    ('q4', 'Rate the game'),
    ('q4_0', 'Balance'), ('q4_1', 'Clarity'), ('q4_2', 'Fairness'), ('q4_3', 'Entertainment'),
    ('q4_4', 'Fun'),
    ('q5', 'Anything else?'),
    ('q6', 'Get our newsletter?'), ('q6_yes', 'Yes please'), ('q6_mail', 'Your e-mail:'),
    ('f_title', 'Stuck? Tell us!'),
    ('f1', 'How does the difficulty feel?'),
    ('f1_0', 'Way too difficult'), ('f1_1', 'A bit frustrating'), ('f1_2', 'Difficult but ok'),
    ('f1_3', 'I like the challenge!'),
    ('f2', 'Why is it difficult?'),
    ('f2_0', 'Too much to handle!'), ('f2_1', 'Not enough blocks'), ('f2_2', 'Mechanics unclear'),
    ('f2_3', "I don't know what I'm doing wrong!"),
    ('f3', 'Explain:'),
    ('rate', 'Enjoying the game? Rate us!'), ('rate_yes', 'Rate'), ('rate_no', 'Later'),
]


class Ids:
    def __init__(self):
        self.n = 100

    def __call__(self):
        self.n += 1
        return self.n


def obj(name, pos=None, comps=None, children=None, oid=None, scale=None, **extra):
    o = {}
    if oid is not None:
        o['id'] = oid
    o['name'] = name
    if pos is not None:
        o['position'] = list(pos) + [0] * (3 - len(pos))
    if scale is not None:
        o['scale'] = scale
    o.update(extra)
    if comps:
        o['components'] = comps
    if children:
        o['children'] = children
    return o


def comp(kind, **fields):
    c = {'type': kind}
    if fields:
        c['fields'] = fields
    return c


def ref(i):
    return {'ref': i}


def renderer(spr, order, color=None, layer=LAYER):
    f = {'sprite': spr, 'sortingLayerName': layer, 'sortingOrder': order}
    if color:
        f['color'] = color
    return comp('SpriteRenderer', **f)


def label(key, pos=(0, 0), order=24, centered=True, layer=LAYER):
    return obj('Label', pos, [comp('GameText', font='fonts/basic', sortingLayerName=layer,
                                   sortingOrder=order, key=key, textDatabase=ref(TEXT_DB),
                                   centered=centered)])


def button(name, kind, pos, key, oid=None, **fields):
    return obj(name, pos, [renderer(f'{MENU}#button', 22),
                           comp(kind, up=f'{MENU}#button', down=f'{MENU}#button down', **fields)],
               [label(key)], oid=oid)


def question(name, pos, key, prefix, count, oid, multi=False, columns=1):
    choices = []
    for i in range(count):
        col, row = divmod(i, (count + columns - 1) // columns)
        # Created out of order on purpose: the question sorts its choices by num.
        choices.append((i, obj(f'Choice {i}', (-3.2 + 3.4 * col, -0.5 * row), [
            renderer(f'{SHEET}#box', 22),
            comp('BoxCollider2D', size=[3.0, 0.45], offset=[1.2, 0], isTrigger=True),
            comp('MultipleChoiceSelection', selected=f'{SHEET}#box ticked',
                 unselected=f'{SHEET}#box', num=i)],
            [label(f'{prefix}_{i}', (0.35, 0), centered=False)])))
    choices.reverse()
    return [obj('Question', (0, 1.9), children=[label(key)]),
            obj(name, pos, [comp('MultipleChoice', multiselct=multi)],
                [c for _, c in choices], oid=oid)]


def text_input(name, pos, oid, limit):
    return obj(name, pos, [
        comp('TextMesh', font='fonts/mesh/basic12', color=[0.1, 0.1, 0.15, 1],
             sortingLayerName=LAYER, sortingOrder=24),
        comp('TextInput', characterLimit=limit, size=[8, 0.6])], oid=oid,
        children=[obj('Field', (0, 0, 0.01), [renderer(PIXEL, 21, [0.85, 0.88, 0.95, 1])],
                      scale=[8 * 32, 0.6 * 32, 1])])


def slider(name, pos, key, oid, hid):
    # The open hand over the slider, the grabbing hand while it is dragged.
    return obj(name, pos, [comp('Scrollbar', size=[4, 0.4], handle=ref(hid), value=0.5),
                           comp('BoxCollider2D', size=[4, 0.4], isTrigger=True),
                           comp('MouseOverGrab')], oid=oid,
               children=[obj('Track', (0, 0, 0.01), [renderer(PIXEL, 21, [0.5, 0.5, 0.6, 1])],
                             scale=[4 * 32, 4, 1]),
                         obj('Handle', (0, 0), [renderer(f'{SHEET}#box ticked', 23)], oid=hid),
                         label(key, (-4.3, 0), centered=False)])


def window_frame(root_name, title_key, pages, manager, frustration=False, self_id=1):
    """The parts every questionnaire window has around its pages."""
    ids = {'next': 11, 'back': 12, 'submit': 13, 'pages': 14, 'notice': 15}
    exit_fields = {'self': ref(self_id)}
    if frustration:
        exit_fields['frustration'] = ref(1)
    children = [
        obj('Text', oid=TEXT_DB, comps=[comp('LocalizedTextDatabase', textFile='feedback')]),
        obj('Backdrop', (0, 0, 1), [renderer(PIXEL, 19, [0.1, 0.09, 0.15, 1])], scale=[352, 231, 1]),
        obj('Panel', (0, 0, 0.5), [renderer(f'{SHEET}#panel', 20)], scale=[38, 25, 1]),
        obj('Title', (0, 2.6), children=[label(title_key)]),
        obj('Pages', oid=ids['pages'], children=pages),
        button('Next', 'FeedbackNextButton', (3.5, -1.85), 'next', oid=ids['next']),
        button('Back', 'FeedbackNextButton', (-3.5, -1.85), 'back',
               oid=ids['back']),
        button('Submit', 'FeedbackSubmitButton', (3.5, -1.85), 'submit', oid=ids['submit']),
        obj('Exit', (-4.3, 2.7), [renderer(f'{SHEET}#box', 22),
                                 comp('FeedbackExitButton', **exit_fields)],
            [label('exit', (0, 0))]),
        obj('Error Notice', (0, -1.25), oid=ids['notice'], children=[label('error', order=25)]),
        obj('Feedback Cursor', (0, 0, -0.5), [renderer('sprites/cursor/cursor#normal', 40),
                                              comp('FeedbackCursor')]),
    ]
    paging = dict(pages=ref(ids['pages']), nextButton=ref(ids['next']), backButton=ref(ids['back']),
                  submitButton=ref(ids['submit']))
    manager['fields'].update(paging)
    emailer = comp('FeedbackEmailer', btnSubmit=ref(ids['submit']), self=ref(self_id),
                   errorNotice=ref(ids['notice']))
    emailer['fields']['frustrationFeedback' if frustration else 'feedback'] = ref(1)
    return obj(root_name, oid=1, comps=[manager, emailer, comp('Feedback')], children=children)


def feedback_window():
    nid = Ids()
    q = {k: nid() for k in ['q1', 'q2', 'q3', 'q5', 'q6', 'news']}
    bars = {k: (nid(), nid()) for k in ['q4Balance', 'q4Confusing', 'q4Fair', 'q4Boring', 'q4Fun']}
    pages = [
        obj('Page 0', (0, 0), children=question('Fun', (0, 1.2), 'q1', 'q1', 4, q['q1'])),
        obj('Page 1', (10, 0), children=question('Difficulty', (0, 1.2), 'q2', 'q2', 5, q['q2'])),
        obj('Page 2', (20, 0), children=question('Levels', (0, 1.2), 'q3', 'q3', 8, q['q3'],
                                                 multi=True, columns=2)),
        obj('Page 3', (30, 0), children=[obj('Question', (0, 1.9), children=[label('q4')])] + [
            slider(name, (1.2, 1.2 - 0.6 * i), f'q4_{i}', oid, hid)
            for i, (name, (oid, hid)) in enumerate(bars.items())]),
        obj('Page 4', (40, 0), children=[obj('Question', (0, 1.9), children=[label('q5')]),
                                         text_input('Comment', (0, 0.8), q['q5'], 120)]),
        obj('Page 5', (50, 0), children=[
            obj('Question', (0, 1.9), children=[label('q6')]),
            obj('Newsletter Choice', (0, 1.2), [comp('MultipleChoice', multiselct=True)], [
                obj('Yes', (-3.2, 0), [renderer(f'{SHEET}#box', 22),
                                       comp('BoxCollider2D', size=[3.0, 0.45], offset=[1.2, 0],
                                            isTrigger=True),
                                       comp('MultipleChoiceSelection', selected=f'{SHEET}#box ticked',
                                            unselected=f'{SHEET}#box', num=0)],
                    [label('q6_yes', (0.35, 0), centered=False)], oid=q['news'])]),
            obj('Newsletter Panel', (0, 0), [comp('Newsletter', choice=ref(q['news']))], [
                obj('Mail', (0, 0.4), children=[label('q6_mail', (-3.9, 0), centered=False)]),
                text_input('Email', (0, -0.2), q['q6'], 60)])]),
    ]
    fields = {k: ref(v) for k, v in q.items() if k != 'news'}
    fields.update({k: ref(oid) for k, (oid, _) in bars.items()})
    return window_frame('Feedback_Window', 'title', pages, comp('FeedbackManager', **fields))


def frustration_window():
    nid = Ids()
    q = {k: nid() for k in ['q1', 'q2', 'q5']}
    pages = [
        obj('Page 0', (0, 0), children=question('How', (0, 1.2), 'f1', 'f1', 4, q['q1'])),
        obj('Page 1', (10, 0), children=question('Why', (0, 1.2), 'f2', 'f2', 4, q['q2'])),
        obj('Page 2', (20, 0), children=[obj('Question', (0, 1.9), children=[label('f3')]),
                                         text_input('Explain', (0, 0.8), q['q5'], 120)]),
    ]
    fields = {k: ref(v) for k, v in q.items()}
    fields['maxPages'] = 2
    fields['useUnscaledTime'] = True
    win = window_frame('Frustration_Window', 'f_title', pages,
                       comp('FrustrationFeedbackManager', **fields), frustration=True, self_id=9)
    # Shown inside a level, in front of the parked camera: its parent is what gets moved.
    return obj('Frustration_Window_Holder', oid=9, children=[win])


def thank_you():
    return obj('Thank_You', children=[
        obj('Text', oid=TEXT_DB, comps=[comp('LocalizedTextDatabase', textFile='feedback')]),
        obj('Backdrop', (0, 0, 1), [renderer(PIXEL, 19, [0.1, 0.09, 0.15, 1])], scale=[352, 231, 1]),
        obj('Message', (0, 0), children=[label('thanks', order=25)])])


def feedback_button():
    return obj('Feedback_Button', comps=[
        renderer(f'{SHEET}#bubble', 30, layer='Hud'),
        comp('FeedbackButton', up=f'{SHEET}#bubble', down=f'{SHEET}#bubble down',
             feedbackWindow={'template': 'Prefabs/Feedback/Feedback_Window'},
             thankYou={'template': 'Prefabs/Feedback/Thank_You'})])


def rate_us_dialog():
    def answer(name, pos, key, accept):
        return obj(name, pos, [renderer(f'{MENU}#button', 20, layer='Popup'),
                               comp('RateUstYesNoButton', up=f'{MENU}#button', down=f'{MENU}#button down',
                                    message=ref(1), sound='sounds/menu/click', acceptButton=accept,
                                    waitToAppear=0.5)],
                   [obj('Label', (0, 0), [comp('GameText', font='fonts/basic', sortingLayerName='Popup',
                                               sortingOrder=21, key=key, textDatabase=ref(TEXT_DB),
                                               centered=True)])])
    return obj('Rate_Us_Dialog', (0, 0), oid=1, template='Prefabs/Messages/Message_Box',
               overrides={'GameMessage': {'textFile': 'feedback', 'textKey': 'rate', 'messageTime': -1,
                                          'doGanbare': False}},
               comps=[comp('StayOnObjectXY', gameCamera=True)],
               children=[obj('Text', oid=TEXT_DB, comps=[comp('LocalizedTextDatabase', textFile='feedback')]),
                         answer('Yes', (-1.2, -1.35), 'rate_yes', True),
                         answer('No', (1.2, -1.35), 'rate_no', False)])


def files():
    f = {}
    for name, doc in [('Feedback_Window', feedback_window()), ('Frustration_Window', frustration_window()),
                      ('Thank_You', thank_you()), ('Feedback_Button', feedback_button()),
                      ('Rate_Us_Dialog', rate_us_dialog())]:
        f[f'Prefabs/Feedback/{name}.json'] = json.dumps({'objects': [doc]}, indent=1,
                                                        ensure_ascii=False) + '\n'
    body = ('The feedback questionnaires, their thank-you and the rate-us prompt.\n' +
            ''.join(f'<group><key {k}>{v}\n' for k, v in TEXTS))
    for lang in LANGUAGES:
        f[f'text/{lang}/feedback.txt'] = body
    return f


def main(argv):
    check = '--check' in argv
    stale = []
    for rel, body in files().items():
        path = os.path.join(ASSETS, rel)
        old = open(path, encoding='utf-8').read() if os.path.exists(path) else None
        if old == body:
            continue
        stale.append(rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as out:
                out.write(body)
    for rel in stale:
        print(('stale: ' if check else 'wrote: ') + rel)
    return 1 if check and stale else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
