#!/usr/bin/env python3
"""Writes the world map: assets/scenes/World Select.json, the demo edition's map
assets/scenes/Demo World.json, their templates under assets/Prefabs/WorldMap/, their clips
under assets/anim/worldmap/ and their text files.

The worlds and their levels are the lists below (WORLDS): a level is its scene name (the Tiled
file under assets/levels/ without ".tmj") and its shown name, and may add a third item, fields
of its node's Level component ({'bossLevel': True}: the boss node that ends a world) and 'names': the shown name in
the other languages ({'Polish': ..., 'Japanese': ...}; a language left out shows the English name). Add a level to a world's list and
run this script (`python3 scripts/make_world_select.py`); `--check` writes nothing and fails
when a committed file differs (the test WorldMap.SceneMatchesItsScript runs it).
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, '..', 'assets'))
LANGUAGES = ['English', 'Chinese', 'ChineseSimple', 'Japanese', 'Korean', 'Polish', 'Russian']


def tr(chinese, chinese_simple, japanese, korean, polish, russian):
    """A name in the six languages besides English, in the order of LANGUAGES."""
    return dict(zip(LANGUAGES[1:], [chinese, chinese_simple, japanese, korean, polish, russian]))


# The worlds' names and the map's own words in the other languages.
WORLD_NAMES = {
    'Grassy Zone': tr('草原區', '草原区', 'くさはらゾーン', '풀밭 지대', 'Strefa Łąk', 'Зона лугов'),
    'Beach Zone': tr('海灘區', '海滩区', 'ビーチゾーン', '해변 지대', 'Strefa Plaży', 'Пляжная зона'),
    'City Zone': tr('城市區', '城市区', 'シティゾーン', '도시 지대', 'Strefa Miasta', 'Городская зона'),
    'Toy Zone': tr('玩具區', '玩具区', 'おもちゃゾーン', '장난감 지대', 'Strefa Zabawek', 'Зона игрушек'),
    'Spooky Zone': tr('鬼怪區', '鬼怪区', 'おばけゾーン', '유령 지대', 'Strefa Strachów', 'Жуткая зона'),
    'Temple Zone': tr('神殿區', '神殿区', 'しんでんゾーン', '신전 지대', 'Strefa Świątyni', 'Зона храма'),
    'Wood Zone': tr('森林區', '森林区', 'もりのゾーン', '숲 지대', 'Strefa Lasu', 'Лесная зона'),
    'Space Zone': tr('太空區', '太空区', 'うちゅうゾーン', '우주 지대', 'Strefa Kosmosu', 'Космическая зона'),
}
MAP_WORDS = {
    'Thanks': tr('謝謝', '谢谢', 'ありがとう', '고마워요', 'Dzięki', 'Спасибо'),
    'Levels': tr('關卡', '关卡', 'ステージ', '스테이지', 'Poziomy', 'Уровни'),
    'Saving': tr('儲存中', '保存中', 'セーブちゅう', '저장 중', 'Zapisywanie', 'Сохранение'),
    'Treasure Cat': tr('尋寶貓', '寻宝猫', 'たからさがしネコ', '보물 고양이', 'Kot skarbów', 'Кот-кладоискатель'),
    'Card Match': tr('卡片配對', '卡片配对', 'カードあわせ', '카드 짝 맞추기', 'Pary kart', 'Пары карт'),
    'Surf': tr('衝浪', '冲浪', 'サーフィン', '서핑', 'Surfing', 'Сёрфинг'),
    'Marble Blocks': tr('彈珠方塊', '弹珠方块', 'ビーだまブロック', '구슬 블록', 'Kulki i klocki', 'Шарики и блоки'),
}

# How a world opens: once a player has opened every level of the worlds before it (NEXT), or, for
# the final world, once the seven others are completed (FINAL). The counts are worked out from
# the lists (opening_counts), so adding a level never leaves a world out of reach.
NEXT = 'next'
FINAL = 'final'

# name, icon (also names its land: sprites/worldmap/lands#land <icon>), text file, how it opens,
# the colour around its land, levels
WORLDS = [
    ('Grassy Zone', 'grassy', 'world_grassy', NEXT, [0.30, 0.55, 0.35, 1], [
        ('first_steps', 'First Steps',
         {'names': tr('第一步', '第一步', 'はじめのいっぽ', '첫걸음', 'Pierwsze kroki', 'Первые шаги')}),
        ('slope_and_turn', 'Slope and Turn',
         {'names': tr('斜坡與轉身', '斜坡与转身', 'さかとターン', '비탈과 뒤돌기', 'Zbocze i zwrot', 'Склон и поворот')}),
        ('gap_and_cloud', 'Gap and Cloud',
         {'names': tr('缺口與雲朵', '缺口与云朵', 'すきまとくも', '틈과 구름', 'Przepaść i chmura', 'Яма и облако')}),
        ('tutorial/sign', 'Read the Sign',
         {'names': tr('看看告示牌', '看看告示牌', 'かんばんをよもう', '표지판 읽기', 'Przeczytaj znak', 'Прочти табличку')}),
        ('hero/wrong_way', 'Wrong Way',
         {'names': tr('走錯路了', '走错路了', 'ぎゃくむき', '반대 방향', 'Zła strona', 'Не туда')}),
        ('tools/block_step', 'Block Step',
         {'names': tr('方塊台階', '方块台阶', 'ブロックのだん', '블록 계단', 'Stopień z klocka', 'Ступенька из блока')}),
        ('flow/stuck_hint', 'Stuck', {'names': tr('卡住了', '卡住了', 'うごけない', '꼼짝 못 해', 'Utknął', 'Застрял')}),
        ('flow/fall_out', 'Fall Out', {'names': tr('掉下去', '掉下去', 'おっこちた', '떨어지기', 'Upadek', 'Падение')}),
        ('tools/spring_ledge', 'Spring Ledge',
         {'names': tr('彈簧岩架', '弹簧岩架', 'バネとがけ', '스프링 절벽', 'Sprężyna na półkę', 'Пружина на уступ')}),
        ('tools/umbrella_pit', 'Umbrella Pit',
         {'names': tr('雨傘深坑', '雨伞深坑', 'かさとあな', '우산 구덩이', 'Parasol nad dołem', 'Зонтик над ямой')}),
        ('tools/bridge_gap', 'Bridge Gap',
         {'names': tr('橋樑缺口', '桥梁缺口', 'はしをかけよう', '다리 놓기', 'Most nad przepaścią', 'Мост через пропасть')}),
        ('tools/rope_gap', 'Rope Gap',
         {'names': tr('繩索缺口', '绳索缺口', 'ロープでわたろう', '밧줄 건너기', 'Lina nad przepaścią', 'Канат через пропасть')}),
        ('tools/whip_pit', 'Whip Pit',
         {'names': tr('鞭子深坑', '鞭子深坑', 'ムチとあな', '채찍 구덩이', 'Bicz nad dołem', 'Кнут над ямой')}),
        ('tools/horn_stun', 'Horn Stun',
         {'names': tr('喇叭嚇一跳', '喇叭吓一跳', 'ラッパでびっくり', '나팔로 깜짝', 'Trąbka ogłusza', 'Оглуши рожком')}),
        ('tools/break_through', 'Break Through',
         {'names': tr('打破它', '打破它', 'こわしてすすめ', '부수고 지나가기', 'Przebij się', 'Прорвись')}),
        ('tools/cannon_wall', 'Cannon Wall',
         {'names': tr('大砲與牆', '大炮与墙', 'たいほうとかべ', '대포와 벽', 'Armata i mur', 'Пушка и стена')}),
        ('tools/drag_platform', 'Drag Platform',
         {'names': tr('拖動平台', '拖动平台', 'ゆかをうごかそう', '발판 끌기', 'Przeciągnij platformę', 'Тащи платформу')}),
        ('tools/stopwatch_ferry', 'Stopwatch Ferry',
         {'names': tr('碼錶渡船', '秒表渡船', 'ストップウォッチのふね', '스톱워치 나룻배', 'Prom ze stoperem', 'Паром и секундомер')}),
        ('tools/mirror_wall', 'Mirror Wall',
         {'names': tr('鏡子與牆', '镜子与墙', 'かがみとかべ', '거울 벽', 'Lustro i mur', 'Зеркальная стена')}),
        ('tools/cart_gap', 'Cart Gap',
         {'names': tr('礦車缺口', '矿车缺口', 'トロッコでわたろう', '광차 건너기', 'Wózek nad przepaścią', 'Вагонетка через пропасть')}),
        ('platform_ride', 'Platform Ride',
         {'names': tr('搭乘平台', '搭乘平台', 'ゆかにのろう', '발판 타기', 'Przejażdżka platformą', 'Поездка на платформе')}),
        ('tools/spore_meadow', 'Spore Meadow',
         {'names': tr('孢子草原', '孢子草原', 'ほうしのはらっぱ', '포자 들판', 'Łąka zarodników', 'Луг спор')}),
        ('bosses/first_encounter', 'The Boar',
         {'bossLevel': True, 'names': tr('野豬', '野猪', 'イノシシ', '멧돼지', 'Dzik', 'Кабан')}),
    ]),
    ('Beach Zone', 'beach', 'world_beach', NEXT, [0.85, 0.75, 0.45, 1], [
        ('stormy_shore', 'Stormy Shore',
         {'names': tr('暴風海岸', '暴风海岸', 'あらしのはま', '폭풍 해변', 'Burzowy brzeg', 'Штормовой берег')}),
        ('ladders/ladder_ledge', 'Ladder Ledge',
         {'names': tr('梯子岩架', '梯子岩架', 'はしごとがけ', '사다리 절벽', 'Drabina na półkę', 'Лестница на уступ')}),
        ('ladders/checkpoint_pit', 'Checkpoint Pit',
         {'names': tr('檢查點深坑', '检查点深坑', 'チェックポイントとあな', '체크포인트 구덩이', 'Punkt kontrolny', 'Контрольная точка')}),
        ('ladders/heavy_chili', 'Heavy and Hot',
         {'names': tr('又重又辣', '又重又辣', 'おもくてからい', '무겁고 매워', 'Ciężko i gorąco', 'Тяжело и жарко')}),
        ('beach/fish_bob', 'Bobbing Fish', {'names': {'Chinese': '浮沉的魚', 'ChineseSimple': '浮沉的鱼',
            'Japanese': 'ゆれる魚', 'Korean': '둥실 물고기', 'Polish': 'Skacząca ryba', 'Russian': 'Рыбка-поплавок'}}),
        ('beach/gull_drop', 'Gull Drop', {'names': {'Chinese': '海鷗投彈', 'ChineseSimple': '海鸥投弹',
            'Japanese': 'カモメの爆弾', 'Korean': '갈매기 폭탄', 'Polish': 'Bomba mewy', 'Russian': 'Чайка с бомбой'}}),
        ('beach/eel_torpedo', 'Eel and Torpedo', {'names': {'Chinese': '電鰻與魚雷', 'ChineseSimple': '电鳗与鱼雷',
            'Japanese': 'ウナギと魚雷', 'Korean': '뱀장어와 어뢰', 'Polish': 'Węgorz i torpeda', 'Russian': 'Угорь и торпеда'}}),
        ('beach/lava_cool', 'Lava Bridge', {'names': {'Chinese': '熔岩橋', 'ChineseSimple': '熔岩桥',
            'Japanese': 'ようがんの橋', 'Korean': '용암 다리', 'Polish': 'Most nad lawą',
            'Russian': 'Мост над лавой'}}),
        ('beach/ice_freeze', 'Frozen Walker', {'names': {'Chinese': '冰凍行者', 'ChineseSimple': '冰冻行者',
            'Japanese': 'こおった歩き虫', 'Korean': '얼어붙은 걸음이', 'Polish': 'Zamrożony piechur',
            'Russian': 'Замёрзший бродяга'}}),
        ('beach/falls_and_covers', 'Honey Falls', {'names': {'Chinese': '蜂蜜瀑布', 'ChineseSimple': '蜂蜜瀑布',
            'Japanese': 'はちみつの滝', 'Korean': '꿀 폭포', 'Polish': 'Miodowy wodospad',
            'Russian': 'Медовый водопад'}}),
        ('beach/star_dash', 'Starfish Dash', {'names': {'Chinese': '海星衝刺', 'ChineseSimple': '海星冲刺',
            'Japanese': 'ヒトデのとっしん', 'Korean': '불가사리 돌진', 'Polish': 'Szarża rozgwiazdy',
            'Russian': 'Рывок морской звезды'}}),
    ]),
    ('City Zone', 'city', 'world_city', NEXT, [0.45, 0.45, 0.55, 1], [
        ('crusher', 'Crusher', {'names': tr('壓碎機', '压碎机', 'プレスき', '분쇄기', 'Zgniatacz', 'Давилка')}),
        ('walls/lift_button', 'Lift Button',
         {'names': tr('升降按鈕', '升降按钮', 'リフトのボタン', '승강 버튼', 'Przycisk windy', 'Кнопка лифта')}),
        ('walls/swing_door', 'Swing Door',
         {'names': tr('擺動門', '摆动门', 'ゆれるとびら', '흔들리는 문', 'Wahadłowe drzwi', 'Качающаяся дверь')}),
        ('walls/beetle_crusher', 'Beetle Crusher',
         {'names': tr('甲蟲壓碎機', '甲虫压碎机', 'カブトムシとプレス', '딱정벌레 분쇄기', 'Żuk i zgniatacz', 'Жук и давилка')}),
        ('rotating/turn_point', 'Turn Point',
         {'names': tr('轉彎點', '转弯点', 'まわるところ', '회전 지점', 'Punkt zwrotny', 'Точка поворота')}),
        ('switches/switch_pit', 'Switch Pit',
         {'names': tr('開關深坑', '开关深坑', 'スイッチとあな', '스위치 구덩이', 'Przełącznik nad dołem', 'Яма с переключателем')}),
        ('hazards/electric_hold', 'Electric Hold',
         {'names': tr('電流暫停', '电流暂停', 'でんきをとめて', '전기 멈춤', 'Prąd na chwilę', 'Стоп, ток')}),
        ('ghost_blocks/fade_steps', 'Fade Steps',
         {'names': tr('消失的台階', '消失的台阶', 'きえるだん', '사라지는 계단', 'Znikające stopnie', 'Тающие ступени')}),
    ]),
    ('Toy Zone', 'toy', 'world_toy', NEXT, [0.80, 0.50, 0.60, 1], [
        ('balloons/pendulum', 'Pendulum', {'names': tr('鐘擺', '钟摆', 'ふりこ', '진자', 'Wahadło', 'Маятник')}),
        ('balloons/balloon_wall', 'Balloon Wall',
         {'names': tr('氣球與牆', '气球与墙', 'ふうせんとかべ', '풍선 벽', 'Balon i mur', 'Шарик и стена')}),
        ('enemies/walkers', 'Soldier Step',
         {'names': tr('士兵踏步', '士兵踏步', 'へいたいのあしぶみ', '병정 걸음', 'Krok żołnierzyka', 'Шаг солдатика')}),
        ('enemies/hoppers', 'Jack in the Air',
         {'names': tr('空中彈簧人偶', '空中弹簧人偶', 'とびだすピエロ', '공중의 깜짝 인형', 'Pajacyk w powietrzu', 'Попрыгунчик')}),
        ('enemies/crawlers', 'Ant Crossing',
         {'names': tr('螞蟻過路', '蚂蚁过路', 'アリのとおりみち', '개미 건널목', 'Przejście mrówek', 'Муравьиный переход')}),
        ('enemies/space_cat', 'Cat Shot',
         {'names': tr('貓咪射擊', '猫咪射击', 'ネコのシュート', '고양이 사격', 'Kocie strzały', 'Кошачий выстрел')}),
        ('enemies/swooping_head', 'Swooping Head',
         {'names': tr('俯衝的頭', '俯冲的头', 'とびかかるあたま', '덮치는 머리', 'Pikująca głowa', 'Пикирующая голова')}),
        ('toy/toy_encounter', 'The Tin Robot', {'bossLevel': True, 'names': {
            'Chinese': '鐵皮機器人', 'ChineseSimple': '铁皮机器人', 'Japanese': 'ブリキのロボット',
            'Korean': '양철 로봇', 'Polish': 'Blaszany robot', 'Russian': 'Жестяной робот'}}),
    ]),
    ('Spooky Zone', 'spooky', 'world_spooky', NEXT, [0.30, 0.20, 0.40, 1], [
        ('lanterns/buoy_crossing', 'Buoy Crossing',
         {'names': tr('浮標渡河', '浮标渡河', 'ブイでわたろう', '부표 건너기', 'Przeprawa po boi', 'Переправа на буе')}),
        ('lanterns/cloud_carry', 'Cloud Carry',
         {'names': tr('雲朵載運', '云朵载运', 'くもではこぼう', '구름 나르기', 'Chmurą na drugą stronę', 'На облаке')}),
        ('lanterns/rail_gap', 'Rail Gap',
         {'names': tr('軌道缺口', '轨道缺口', 'レールのすきま', '레일 틈', 'Przerwa w szynach', 'Разрыв рельсов')}),
        ('spooky/ghost_light', 'Ghost Light', {'names': {'Chinese': '鬼魂之光', 'ChineseSimple': '鬼魂之光',
            'Japanese': 'おばけとあかり', 'Korean': '유령과 빛', 'Polish': 'Światło na duchy',
            'Russian': 'Свет от призраков'}}),
        ('spooky/spook_ring', 'Spook Ring', {'names': {'Chinese': '幽靈圈', 'ChineseSimple': '幽灵圈',
            'Japanese': 'おばけのわ', 'Korean': '유령 고리', 'Polish': 'Krąg duchów',
            'Russian': 'Кольцо призраков'}}),
        ('spooky/haunted_walk', 'Haunted Walk', {'names': {'Chinese': '鬧鬼小路', 'ChineseSimple': '闹鬼小路',
            'Japanese': 'おばけのみち', 'Korean': '유령의 길', 'Polish': 'Nawiedzona ścieżka',
            'Russian': 'Тропа с призраками'}}),
        ('spooky/lantern_steps', 'Lantern Steps', {'names': {'Chinese': '燈籠台階', 'ChineseSimple': '灯笼台阶',
            'Japanese': 'ちょうちんのだん', 'Korean': '등불 계단', 'Polish': 'Schodek z latarni',
            'Russian': 'Ступенька-фонарь'}}),
    ]),
    ('Temple Zone', 'temple', 'world_temple', NEXT, [0.70, 0.55, 0.25, 1], [
        ('cannons/block_the_shot', 'Block the Shot',
         {'names': tr('擋住砲彈', '挡住炮弹', 'たまをふせげ', '포탄 막기', 'Zablokuj strzał', 'Закрой выстрел')}),
        ('cannons/button_bounce', 'Button Bounce',
         {'names': tr('按鈕彈跳', '按钮弹跳', 'ボタンではねかえせ', '버튼 튕기기', 'Odbicie od przycisku', 'Отскок от кнопки')}),
        ('critters/berry_lure', 'Berry Lure',
         {'names': tr('莓果誘餌', '莓果诱饵', 'ベリーでさそえ', '열매 미끼', 'Przynęta z jagód', 'Ягодная приманка')}),
        ('temple/crow_dive', 'Crow Dive', {'names': {'Chinese': '烏鴉俯衝', 'ChineseSimple': '乌鸦俯冲',
            'Japanese': 'カラスの急降下', 'Korean': '까마귀 급강하', 'Polish': 'Lot wrony', 'Russian': 'Пике вороны'}}),
        ('temple/parrot_turn', 'Parrot Turn', {'names': {'Chinese': '鸚鵡轉台', 'ChineseSimple': '鹦鹉转台',
            'Japanese': 'オウムの回転', 'Korean': '앵무새 회전', 'Polish': 'Papuga i obrót', 'Russian': 'Попугай и поворот'}}),
        ('temple/crow_cannon', 'Crow and Cannon', {'names': {'Chinese': '烏鴉與大砲', 'ChineseSimple': '乌鸦与大炮',
            'Japanese': 'カラスとたいほう', 'Korean': '까마귀와 대포', 'Polish': 'Wrona i armata', 'Russian': 'Ворона и пушка'}}),
        ('temple/berry_head', 'Berries and Heads', {'names': {'Chinese': '莓果與飛頭', 'ChineseSimple': '莓果与飞头',
            'Japanese': 'ベリーととぶあたま', 'Korean': '열매와 나는 머리', 'Polish': 'Jagody i głowa', 'Russian': 'Ягоды и голова'}}),
        ('temple/cannon_turn', 'Cannon Turn', {'names': {'Chinese': '大砲轉台', 'ChineseSimple': '大炮转台',
            'Japanese': 'たいほうの回転', 'Korean': '대포 회전', 'Polish': 'Armata i obrót', 'Russian': 'Пушка и поворот'}}),
    ]),
    ('Wood Zone', 'wood', 'world_wood', NEXT, [0.40, 0.30, 0.20, 1], [
        ('tools/saw_logs', 'Saw Logs',
         {'names': tr('鋸木頭', '锯木头', 'まるたをきろう', '통나무 자르기', 'Piłuj kłody', 'Пили брёвна')}),
        ('tools/vine_drop', 'Vine Drop',
         {'names': tr('藤蔓落下', '藤蔓落下', 'つたをおとそう', '덩굴 떨구기', 'Zrzuć pnącze', 'Сбрось лиану')}),
        ('fans/fan_lift', 'Fan Lift',
         {'names': tr('風扇升空', '风扇升空', 'せんぷうきでうかべ', '선풍기 띄우기', 'Wiatrak w górę', 'Подъём вентилятором')}),
        ('planks/beetle_bridge', 'Beetle Bridge',
         {'names': tr('甲蟲橋', '甲虫桥', 'カブトムシのはし', '딱정벌레 다리', 'Most żuków', 'Жучий мост')}),
        ('planks/beetle_stations', 'Beetle Stations',
         {'names': tr('甲蟲車站', '甲虫车站', 'カブトムシのえき', '딱정벌레 정거장', 'Stacje żuków', 'Жучьи станции')}),
        ('wood/spider_drop', 'Spider Drop', {'names': {'Chinese': '蜘蛛垂降', 'ChineseSimple': '蜘蛛垂降',
            'Japanese': 'クモがおりてくる', 'Korean': '거미 내려오기', 'Polish': 'Spadający pająk',
            'Russian': 'Паук на нити'}}),
        ('wood/fan_shelves', 'Fan Shelves', {'names': {'Chinese': '風扇與架子', 'ChineseSimple': '风扇与架子',
            'Japanese': 'せんぷうきとたな', 'Korean': '선풍기와 선반', 'Polish': 'Wiatraki i półki',
            'Russian': 'Вентиляторы и полки'}}),
    ]),
    ('Space Zone', 'space', 'world_space', FINAL, [0.10, 0.10, 0.25, 1], [
        ('dark_space', 'Dark Space',
         {'names': tr('黑暗太空', '黑暗太空', 'くらいうちゅう', '어두운 우주', 'Mroczny kosmos', 'Тёмный космос')}),
        ('space/star_shower', 'Star Shower', {'names': {'Chinese': '流星雨', 'ChineseSimple': '流星雨',
            'Japanese': '流れ星の雨', 'Korean': '별똥별 비', 'Polish': 'Deszcz gwiazd', 'Russian': 'Звездопад'}}),
        ('space/saucer_beam', 'Saucer Beam', {'names': {'Chinese': '飛碟光束', 'ChineseSimple': '飞碟光束',
            'Japanese': 'UFOのビーム', 'Korean': '비행접시 광선', 'Polish': 'Promień spodka',
            'Russian': 'Луч тарелки'}}),
        ('space/star_ledge', 'Star Ledge',
         {'names': tr('星星平台', '星星平台', 'ほしのだん', '별빛 턱', 'Gwiezdna półka', 'Звёздный уступ')}),
        ('space/beam_bridge', 'Beam and Bridge',
         {'names': tr('光束與橋', '光束与桥', 'ビームとはし', '광선과 다리', 'Promień i most', 'Луч и мост')}),
        ('space/dark_spring', 'Dark Spring',
         {'names': tr('黑暗彈簧', '黑暗弹簧', 'くらやみのバネ', '어둠 속 용수철', 'Sprężyna w mroku', 'Пружина во тьме')}),
    ]),
]
# The level whose node carries the ship that is blown up once the level is beaten.
SHIP_LEVEL = 'dark_space'

# The demo edition's map: the first world with these of its levels, then a last node that
# enters the thank-you screen.
DEMO_LEVELS = ['first_steps', 'slope_and_turn', 'gap_and_cloud', 'tools/block_step']
DEMO_END = ('Demo End', 'Thanks')
DEMO_TEXT = 'world_grassy_demo'

SHEET = 'sprites/worldmap/worldmap'
NUMS = [f'sprites/tools/tools#num {i}' for i in range(10)]


class Ids:
    def __init__(self):
        self.n = 1000

    def __call__(self):
        self.n += 1
        return self.n


ID = Ids()


def sprite(name):
    return f'{SHEET}#{name}'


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


def renderer(spr, layer='Front', order=0, color=None, mask=None):
    f = {'sprite': spr, 'sortingLayerName': layer, 'sortingOrder': order}
    if color:
        f['color'] = color
    if mask:
        f['maskInteraction'] = mask
    return comp('SpriteRenderer', **f)


def square(name, pos, size, color, layer, order, oid=None, mask=None):
    return obj(name, pos, [renderer(sprite('white'), layer, order, color, mask)],
               oid=oid, scale=[size[0], size[1], 1])


def text(name, pos, layer, order, oid, key=None, db=None, **more):
    f = {'font': 'fonts/basic', 'sortingLayerName': layer, 'sortingOrder': order}
    if key:
        f['key'] = key
        f['textDatabase'] = ref(db)
    f.update(more)
    return obj(name, pos, [comp('GameText', **f)], oid=oid)


def number(name, pos, oid, most=99, layer='Hud', order=12):
    return obj(name, pos, [comp('Number', maxNumber=most, numbers=NUMS, sortLayerName=layer,
                                sortOrder=order, zeroEmptyDigits=False)], oid=oid)


def clip(path, frames, rate=8, loop=True):
    name = path.split('/')[-1]
    return path, {'name': name, 'sheet': SHEET, 'frameRate': rate, 'loop': loop,
                  'frames': frames}


# ---------------------------------------------------------------- clips

def clips():
    out = []
    for _, icon, _, _, _, _ in WORLDS:
        out.append(clip(f'anim/worldmap/icon_{icon}', [f'icon {icon}'], 1))
        out.append(clip(f'anim/worldmap/icon_{icon}_locked', [f'icon {icon} locked'], 1))
    out.append(clip('anim/worldmap/star_a', ['star 0', 'star 1', 'star 0', 'star 0'], 4))
    out.append(clip('anim/worldmap/star_b', ['star 2', 'star 0', 'star 2', 'star 1'], 3))
    out.append(clip('anim/worldmap/satellite', ['satellite 0', 'satellite 1'], 2))
    out.append(clip('anim/worldmap/ship', ['ship'], 1))
    out.append(clip('anim/worldmap/ship_wreck', ['ship wreck'], 1))
    out.append(clip('anim/worldmap/puff', ['puff 0', 'puff 1', 'puff 2'], 10, False))
    out.append(clip('anim/worldmap/figure_still', ['figure still'], 1))
    out.append(clip('anim/worldmap/figure_walk', ['figure still', 'figure walk'], 8))
    out.append(clip('anim/worldmap/figure_cheer', ['figure still', 'figure cheer'], 4))
    return out


# ---------------------------------------------------------------- templates

def templates():
    t = {}
    t['Prefabs/WorldMap/Level_Node'] = obj('Level Node', comps=[
        renderer(sprite('dot locked'), 'Front', 12),
        comp('Level', lockedSprite=sprite('dot locked'), notcompletedSprite=sprite('dot open'),
             completedSprite=sprite('dot done'))])
    t['Prefabs/WorldMap/Unlock_Puff'] = obj('Unlock Puff', comps=[
        renderer(sprite('puff 0'), 'Effects', 5),
        comp('Animator', clips=['anim/worldmap/puff']),
        comp('DestroyAfterTimer', destroyTimer=0.4)])
    t['Prefabs/WorldMap/Saving_Popup'] = obj('Saving Popup', comps=[
        comp('LocalizedTextDatabase', textFile='worldmap'),
        comp('DestroyAfterTimer', destroyTimer=1.2)], oid=1, children=[
        square('Panel', (0, 0), (3.2, 0.8), [0.1, 0.1, 0.2, 0.9], 'Popup', 0),
        text('Label', (0, 0), 'Popup', 2, 2, key='saving', db=1, centered=True)])
    t['Prefabs/WorldMap/Icon_Spark'] = obj('Icon Spark', scale=[2, 2, 1], comps=[
        renderer(sprite('spark'), 'Effects', 4)])
    t['Prefabs/WorldMap/Icon_Explosion'] = obj('Icon Explosion', scale=[4, 4, 1], comps=[
        renderer(sprite('puff 0'), 'Effects', 6),
        comp('Animator', clips=['anim/worldmap/puff']),
        comp('DestroyAfterTimer', destroyTimer=0.4)])
    t['Prefabs/WorldMap/Icon_Ring'] = obj('Icon Ring', comps=[renderer(sprite('ring'), 'Default', 6)])
    t['Prefabs/WorldMap/Ship_Explosion'] = obj('Ship Explosion', scale=[2, 2, 1], comps=[
        renderer(sprite('puff 0'), 'Effects', 6, mask='VisibleInsideMask'),
        comp('Animator', clips=['anim/worldmap/puff']),
        comp('DestroyAfterTimer', destroyTimer=0.4)])
    t['Prefabs/WorldMap/Map_Ship'] = obj('Map Ship', (0.5, 0.45), comps=[
        renderer(sprite('ship'), 'Front', 13, mask='VisibleInsideMask'),
        comp('Animator', clips=['anim/worldmap/ship', 'anim/worldmap/ship_wreck']),
        comp('MapShip', ship='anim/worldmap/ship', shipDefeated='anim/worldmap/ship_wreck',
             shipExplosion={'template': 'Prefabs/WorldMap/Ship_Explosion'},
             shipWonSprite=sprite('dot done'))])
    ships = []
    for k in range(7):
        ships.append(obj(f'Ship {k}', (-7 - k * 0.6, 4.2 - k * 0.35), comps=[
            renderer(sprite('ship'), 'Effects', 2),
            comp('ArmadaShip', levelNum=k, initalPause=1.0 + k * 0.9, pausePerDestination=0.2,
                 enterParticle={'template': 'Prefabs/WorldMap/Icon_Explosion'},
                 flySound='sounds/map/armada_fly', enterSound='sounds/map/armada_enter')]))
    ships.append(obj('Ship Centre', (-8, 3), scale=[1.5, 1.5, 1], comps=[
        renderer(sprite('ship'), 'Effects', 3),
        comp('ArmadaShip', levelNum=-1, initalPause=6.5, shinkSize=1,
             enterParticle={'template': 'Prefabs/WorldMap/Icon_Explosion'},
             flySound='sounds/map/armada_fly', enterSound='sounds/map/armada_enter')]))
    t['Prefabs/WorldMap/Armada'] = obj('Armada', children=ships)
    t['Prefabs/WorldMap/Card_Sparkles'] = obj('Card Sparkles', (0.7, 0.9), comps=[
        renderer(sprite('spark'), 'Popup', 14)])
    t['Prefabs/WorldMap/World_Map'] = world_map_template()
    return t


# ---------------------------------------------------------------- the scene

def node_fields(level):
    """The Level component's own fields a world list's entry adds (its names are for the texts)."""
    more = dict(level[2]) if len(level) > 2 else {}
    more.pop('names', None)
    return more


def local(table, english, lang):
    return table.get(english, {}).get(lang, english)


def shown_name(level, lang):
    names = level[2].get('names', {}) if len(level) > 2 else {}
    return names.get(lang, level[1])


def demo_levels(levels):
    """The first world's levels the demo keeps, and its last node (a scene, not a level)."""
    kept = [lv for lv in levels if lv[0] in DEMO_LEVELS]
    return [(scene, shown, {}) for scene, shown, *_ in kept] + [
        ('demo_end', DEMO_END[1], {'levelScene': DEMO_END[0]})]


# The winding path inside a world: rows that sway up and down, joined by round bends at the
# ends, inside the part of the view the information bar and the exit button leave free and
# narrow enough for the 4:3 presentation. Nodes stand at even steps along it.
PATH_HALF_WIDTH = 3.3
PATH_TOP, PATH_BOTTOM = 2.45, -1.3
NODE_STEP = 1.3  # units of path between two nodes, as long as the rows allow
BEND = 0.45  # how far a bend reaches out past its rows' ends


def path_points(rows, samples=400):
    """The path as a dense polyline, from the top left, row after row."""
    gap = (PATH_TOP - PATH_BOTTOM) / max(1, rows - 1) if rows > 1 else 0
    top = PATH_TOP if rows > 1 else (PATH_TOP + PATH_BOTTOM) / 2
    pts = []
    for r in range(rows):
        y0 = top - r * gap
        xs = [-PATH_HALF_WIDTH + 2 * PATH_HALF_WIDTH * k / samples for k in range(samples + 1)]
        if r % 2:
            xs.reverse()
        for x in xs:
            # each row sways by a different phase, so no two rows run side by side
            pts.append((x, y0 + 0.24 * math.sin(x * 1.15 + r * 1.9)))
        if r + 1 < rows:  # the bend down to the next row, round the row's end
            end = pts[-1]
            nxt_y = top - (r + 1) * gap
            nxt_x = -PATH_HALF_WIDTH if r % 2 else PATH_HALF_WIDTH
            nxt = (nxt_x, nxt_y + 0.24 * math.sin(nxt_x * 1.15 + (r + 1) * 1.9))
            cy, rad = (end[1] + nxt[1]) / 2, (end[1] - nxt[1]) / 2
            side = -1 if r % 2 else 1
            for k in range(1, 40):
                a = math.pi / 2 - math.pi * k / 40
                pts.append((end[0] + side * BEND * math.cos(a), cy + rad * math.sin(a)))
    return pts


def along(pts, count):
    """`count` points at even steps of path length, the first at the start and the last at the end."""
    if count == 1:
        return [pts[0]]
    lengths = [0.0]
    for a, b in zip(pts, pts[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    out, j = [], 0
    for i in range(count):
        want = lengths[-1] * i / (count - 1)
        while j + 1 < len(lengths) - 1 and lengths[j + 1] < want:
            j += 1
        seg = lengths[j + 1] - lengths[j]
        t = (want - lengths[j]) / seg if seg else 0
        a, b = pts[j], pts[j + 1]
        out.append((round(a[0] + (b[0] - a[0]) * t, 3), round(a[1] + (b[1] - a[1]) * t, 3)))
    return out


def node_places(count):
    if count == 0:
        return []
    row_length = 2 * PATH_HALF_WIDTH + BEND * math.pi
    rows = max(1, min(4, math.ceil((count - 1) * NODE_STEP / row_length)))
    pts = path_points(rows)
    return along(pts, count)


def trail(places):
    """Pebbles between neighbouring nodes: the path shows where it leads before its roads are drawn."""
    out = []
    for (ax, ay), (bx, by) in zip(places, places[1:]):
        for t in (1 / 3, 2 / 3):
            out.append((round(ax + (bx - ax) * t, 3), round(ay + (by - ay) * t, 3)))
    return out


def opening_counts(worlds=None):
    """Each world's unlockLevelCount: the map counts the levels opened by play (a world's first
    level is open from the start, and a world without levels counts none), so a world that opens
    after the ones before it needs every later level of theirs; the last of them (a boss node)
    opens as its level before it is completed. The final world's count is more than play can
    ever open, as it opens by the completed-worlds rule instead."""
    worlds = WORLDS if worlds is None else worlds
    counts, opened = {}, 0
    for name, _, _, opens, _, levels in worlds:
        if opens not in (NEXT, FINAL):
            raise ValueError(f'{name}: opens must be NEXT or FINAL, not {opens!r}')
        counts[name] = opened
        opened += max(0, len(levels) - 1)
    for name, _, _, opens, _, _ in worlds:
        if opens == FINAL:
            counts[name] = opened + 1
    return counts


def world_objects(icon_ids, demo=False):
    worlds, ids = [], {}
    counts = opening_counts()
    for k, (name, icon, textfile, _, colour, levels) in enumerate(WORLDS):
        threshold = counts[name]
        wid = ID()
        ids[name] = wid
        nodes, refs = [], []
        if demo:
            levels = demo_levels(levels) if k == 0 else []
            # The names are looked up by place in the world, so the demo's world has its own.
            if k == 0:
                textfile = DEMO_TEXT
        else:
            levels = [(lv[0], lv[1], node_fields(lv)) for lv in levels]
        places = node_places(len(levels))
        for (scene, shown, more), (x, y) in zip(levels, places):
            nid = ID()
            refs.append(ref(nid))
            fields = dict(more, levelFileName=scene, levelName=shown)
            node = obj(shown, (x, y), oid=nid, template='Prefabs/WorldMap/Level_Node',
                       overrides={'Level': fields})
            if scene == SHIP_LEVEL:
                node['children'] = [obj('Ship', template='Prefabs/WorldMap/Map_Ship')]
            nodes.append(node)
        angle = k * 45
        park = (round(14 * math.cos(math.radians(angle)), 3), round(14 * math.sin(math.radians(angle)), 3))
        backdrop = square('Backdrop', (0, 0), (14, 7.2), colour, 'Front', 0)
        land = obj('Land', (0, 0), [renderer(f'sprites/worldmap/lands#land {icon}', 'Front', 1)])
        pebbles = [obj('Trail', p, [renderer(sprite('trail'), 'Front', 5)]) for p in trail(places)]
        worlds.append(obj(name, park, oid=wid, comps=[
            comp('World', worldName=name, levels=refs, unlockLevelCount=threshold,
                 levelLineMaterial='materials/map_road', bossLineMaterial='materials/map_boss_road'),
            comp('LocalizedWorldText', textFile=textfile)],
            children=[backdrop, land] + pebbles + nodes))
    return worlds, ids


BORDER_W = 6 / 32  # whole pixels, so the border keeps its width on screen
BORDER_X = 170 / 32 - BORDER_W / 2


def info_bar():
    bar = ID()
    cover, wname, lname, bname, pct, title = ID(), ID(), ID(), ID(), ID(), ID()
    found, total, carrot, empty, mystery, hide = ID(), ID(), ID(), ID(), ID(), ID()
    coin, slash, pcts = ID(), ID(), ID()
    children = [
        square('Bar', (0, 0), (14, 1.5), [0.08, 0.08, 0.16, 1], 'Hud', 0),
        square('Cover', (0, 0), (14, 1.5), [0.08, 0.08, 0.16, 1], 'Hud', 20, oid=cover),
        text('World Name', (-4.3, 0.35), 'Hud', 19, wname),
        text('Level Name', (-4.3, -0.3), 'Hud', 12, lname),
        text('Boss Level Name', (-4.3, -0.3), 'Hud', 12, bname),
        number('World Percent', (3.3, 0.35), pct),
        obj('Percent Sign', (3.85, 0.35), [renderer(sprite('percent'), 'Hud', 12)], oid=pcts),
        text('Levels Unlocked', (-4.3, -0.3), 'Hud', 12, title, key='levels', db=ID.n + 100),
        obj('Coin', (1.9, -0.3), [renderer('sprites/level/level#coin 0', 'Hud', 12)], oid=coin),
        # found coins, slash and total a pixel apart: the total starts where its first digit
        # stands (the bar moves a shorter total left), the mystery mark on that digit
        number('Found Coins', (2.5, -0.3), found),
        obj('Slash', (3.03125, -0.3), [renderer('sprites/hud/hud#slash', 'Hud', 12)], oid=slash),
        number('Total Coins', (3.3125, -0.3), total),
        obj('Mystery', (3.3125, -0.3), [renderer(sprite('mystery'), 'Hud', 14)], oid=mystery),
        square('Hide Coins', (2.7, -0.3), (2.2, 0.5), [0.08, 0.08, 0.16, 1], 'Hud', 15, oid=hide),
        obj('Carrot Outline', (4.2, 0.35), [renderer(sprite('carrot empty'), 'Hud', 12)], oid=empty),
        obj('Carrot', (4.2, 0.35), [renderer('sprites/hud/hud#carrot', 'Hud', 13)], oid=carrot),
        # The side borders close the bar at the edges of the wide view (340 pixels); in the 4:3
        # presentation they move 42 pixels in, to the edges of its 256.
        obj('Border Left', (-BORDER_X, 0), [renderer(sprite('white'), 'Hud', 21, [0, 0, 0, 1]),
                                             comp('InfoBarBorders', side=1)], scale=[BORDER_W, 1.5, 1]),
        obj('Border Right', (BORDER_X, 0), [renderer(sprite('white'), 'Hud', 21, [0, 0, 0, 1]),
                                             comp('InfoBarBorders', side=-1)], scale=[BORDER_W, 1.5, 1]),
    ]
    db = ID.n + 100
    return obj('Level Info Bar', (0, -4.25), oid=bar, comps=[
        comp('LocalizedTextDatabase', textFile='worldmap'),
        comp('LevelInfoBar', cover=ref(cover), worldName=ref(wname), levelName=ref(lname),
             bossLevelName=ref(bname), worldPercentComplete=ref(pct), levelsUnlockedTitle=ref(title),
             foundCoins=ref(found), totalCoins=ref(total), bigCoin=ref(carrot),
             bigCoinNotFound=ref(empty), mysteryCoinNumber=ref(mystery), hideCoinsCover=ref(hide),
             worldDataSprites=[ref(pcts)], levelDataSprites=[ref(coin), ref(slash)])],
        children=children), db


def minigame_window(db):
    win, carrots = ID(), ID()
    cards, children = [], [
        square('Panel', (0, 0.3), (9, 5.2), [0.12, 0.10, 0.22, 0.96], 'Popup', 10),
        obj('Carrot Icon', (-0.4, 2.4), [renderer('sprites/hud/hud#carrot', 'Popup', 12)]),
        number('Carrots', (0.2, 2.4), carrots, 99, 'Popup', 12),
    ]
    costs = [10, 12, 14, 16]
    for k in range(4):
        cid, face, shine, sil, cost = ID(), ID(), ID(), ID(), ID()
        cards.append(ref(cid))
        children.append(obj(f'Card {"ABCD"[k]}', (-3.15 + k * 2.1, 0.3), oid=cid, comps=[
            comp('MinigameCard', gameNum=k, gameScene=f'Minigame {"ABCD"[k]}', cost=costs[k],
                 unlockedArt=sprite(f'card {"abcd"[k]}'), gameSR=ref(face), shineSR=ref(shine),
                 silouette=ref(sil), costNum=ref(cost), cantAffordSound='sounds/map/cant_afford',
                 unlockParticleEffect={'template': 'Prefabs/WorldMap/Icon_Explosion'},
                 unlockedGameSparkles={'template': 'Prefabs/WorldMap/Card_Sparkles'},
                 boundsSize=[1.25, 1.6], window=ref(win))], children=[
            obj('Face', oid=face, comps=[renderer(sprite('card locked'), 'Popup', 11)]),
            obj('Shine', oid=shine, comps=[renderer(sprite('card shine'), 'Popup', 13)]),
            obj('Silhouette', oid=sil),
            number('Cost', (0.1, -1.15), cost, 99, 'Popup', 13),
        ]))
    children.append(obj('Exit Games', (3.9, 2.5), comps=[
        renderer(sprite('exit'), 'Popup', 14),
        comp('ExitMinigameScreenButton', allowExitWithBButton=True, minigameWindow=ref(win))]))
    return obj('Minigame Window', (-30, 10), oid=win, comps=[
        comp('LocalizedTextDatabase', textFile='worldmap'),
        comp('MinigameWindow', carrots=ref(carrots), games=cards, bounceSound='sounds/hero/land')],
        children=children), win


def world_map_template():
    """The map's machinery in its order: the bar's labels start before the registry shows the
    first world, and the registry is made before the nodes and worlds that register with it."""
    children = []
    bar, bar_db = info_bar()
    children.append(bar)
    # The registry before the nodes: the nodes and worlds register with it when they are created.
    children.append(obj('Level List', comps=[
        comp('LevelList'),
        comp('LevelUnlocker', armada={'template': 'Prefabs/WorldMap/Armada'},
             demoArmada={'template': 'Prefabs/WorldMap/Armada'},
             levelUnlockPoof={'template': 'Prefabs/WorldMap/Unlock_Puff'},
             savingPopup={'template': 'Prefabs/WorldMap/Saving_Popup'}),
        comp('LevelCursorInteractManager')]))
    children.append(obj('World Select Audio', comps=[comp(
        'WorldSelectAudio', worldSelectSpace='sounds/music/map', roadBuild='sounds/map/road_build',
        preExplosion='sounds/map/pre_explosion', exlposion='sounds/map/explosion',
        arriveAtMapPoint='sounds/map/arrive', hoverUI='sounds/menu/hover', clickUI='sounds/menu/click',
        unlockLevel='sounds/map/unlock_level', shipExplode='sounds/map/ship_explode')]))
    # The bar's text database is its own object's component.
    bar_id = bar['id']
    for child in bar['children']:
        for c in child.get('components', []):
            if c['type'] == 'GameText' and 'textDatabase' in c.get('fields', {}):
                c['fields']['textDatabase'] = ref(bar_id)
    mask, modal = ID(), ID()
    children.append(obj('World Map Controller', (10, 0), comps=[
        comp('WorldMapController', mask=ref(mask), modalMask=ref(modal))], children=[
        obj('Modal', oid=modal, comps=[renderer(sprite('white'), 'Front', 0,
                                                [0.02, 0.02, 0.08, 1], 'VisibleInsideMask')]),
        obj('Mask', oid=mask, comps=[comp('SpriteMask', sprite='sprites/worldmap/mask#mask', alphaCutoff=1)]),
    ]))
    # Drawn at its own small size: a scaled-down sprite would lose pixels of its outline.
    children.append(obj('Map Mouse', (0, 0), comps=[
        renderer(sprite('figure still'), 'Front', 20, mask='VisibleInsideMask'),
        comp('Animator', clips=['anim/worldmap/figure_still', 'anim/worldmap/figure_walk',
                                'anim/worldmap/figure_cheer']),
        comp('MapMouse', stand='anim/worldmap/figure_still', ganbare='anim/worldmap/figure_cheer',
             walk='anim/worldmap/figure_walk',
             speed=3.5, mapFootstep='sounds/hero/step_left')]))
    return obj('World Map', children=children)


def first_visit_only(comps, demo):
    """In the demo a new game's first visit keeps the player on the first level: what leads
    away from it is gone until the map is entered again."""
    return comps + [comp('HideDemoButtons')] if demo else comps


def scene(demo=False):
    objects = [
        obj('GameManager', oid=1, comps=[comp('GameManager'), comp('ResourceRefs'), comp('AudioManager'),
                                          comp('LevelResults'), comp('LevelTransitions'), comp('Cheats')],
            children=[obj('Input Manager', comps=[comp('InputManager')]),
                      obj('Touch Manager', comps=[comp('MultiTouchManager')])]),
    ]
    if demo:
        objects.append(obj('Demo World', comps=[comp('DemoWorld', currentWorld=WORLDS[0][0])]))
    objects += [
        obj('Main Camera', (0, 0, -10), tag='MainCamera', comps=[
            comp('Camera', backgroundColor=[0.03, 0.03, 0.1, 1]), comp('GameCamera'),
            comp('PixelPerfectRenderer'), comp('CameraShake')]),
        obj('Cursor', comps=[comp('GameCursor', disableMouseOnSwitch=False)]),
    ]
    map_id = ID()
    objects.append(obj('World Map', oid=map_id, template='Prefabs/WorldMap/World_Map'))
    objects.append(obj('Exit World', (-4.2, 3.0), comps=first_visit_only([
        renderer(sprite('exit'), 'Hud', 30), comp('ExitWordMapButton')], demo)))
    icon_ids = {name: ID() for name, *_ in WORLDS}
    worlds, world_ids = world_objects(icon_ids, demo)
    icons = []
    for name, icon, *_ in WORLDS:
        extra = {}
        if name == 'Space Zone':
            extra['addObjectToIcon'] = {'template': 'Prefabs/WorldMap/Icon_Ring'}
        icons.append(obj(f'Icon {name}', (0, 0.4) if name == 'Space Zone' else (0, 0), oid=icon_ids[name], comps=[
            renderer(sprite(f'icon {icon} locked'), 'Default', 5),
            comp('Animator', clips=[f'anim/worldmap/icon_{icon}_locked', f'anim/worldmap/icon_{icon}']),
            comp('WorldIcon', world=ref(world_ids[name]), lockedClip=f'anim/worldmap/icon_{icon}_locked',
                 unlockedClip=f'anim/worldmap/icon_{icon}',
                 unlockParticleA={'template': 'Prefabs/WorldMap/Icon_Spark'},
                 unlockParticleB={'template': 'Prefabs/WorldMap/Icon_Spark'},
                 unlockParticleExplosion={'template': 'Prefabs/WorldMap/Icon_Explosion'}, **extra)]))
    circle = [ref(icon_ids[name]) for name, *_ in WORLDS if name != 'Space Zone']
    objects.append(obj('World Icons', comps=[comp('WorldIconPlacer', centerPt=[0, 0.4], worldIcons=circle)],
                       children=icons))
    objects.append(obj('Stars', (0, 0.5), comps=[comp(
        'StarBuilder', starBounds=[-6, -3, 12, 6.5], numStars=40,
        starSprites=['anim/worldmap/star_a', 'anim/worldmap/star_b'], commitSprites=[sprite('comet')])]))
    window, win_id = minigame_window(None)
    objects.append(obj('Satellite', (3.7, 2.5), comps=first_visit_only([
        renderer(sprite('satellite 0'), 'Default', 5), comp('Animator', clips=['anim/worldmap/satellite']),
        comp('MinigameSatellite', visual='anim/worldmap/satellite', unlocksAt=3, minigameWindow=ref(win_id))],
        demo)))
    objects.append(window)
    objects.extend(worlds)
    # The questionnaire's button; the world map's version is only there with the demo's
    # feedback switch on.
    objects.append(obj('Feedback Button', (-4.2, 2.1), template='Prefabs/Feedback/Feedback_Button',
                       overrides={'FeedbackButton': {'worldMapVersion': True, 'worldObjects': ref(map_id)}}))
    return {'objects': objects}


# ---------------------------------------------------------------- text

def texts():
    """Each text file's body per language: {name: {language: body}}."""
    out = {}
    head = 'World map: {what}.\nEach record starts with a group tag; a key tag gives its key.\n'
    words = [('levels', 'Levels'), ('saving', 'Saving'), ('GameA', 'Treasure Cat'),
             ('GameB', 'Card Match'), ('GameC', 'Surf'), ('GameD', 'Marble Blocks')]
    out['worldmap'] = {lang: head.format(what='the information bar, the saving notice and the minigame names') + ''.join(
        f'<group><key {k}>{local(MAP_WORDS, v, lang)}\n' for k, v in words) for lang in LANGUAGES}
    for name, _, textfile, _, _, levels in WORLDS:
        out[textfile] = {lang: head.format(what=f'the name of {name} and of its levels, numbered from 1') + (
            f'<group><key world name>{local(WORLD_NAMES, name, lang)}\n' + ''.join(
                f'<group><key {i + 1}>{shown_name(lv, lang)}\n' for i, lv in enumerate(levels)))
            for lang in LANGUAGES}
    name, levels = WORLDS[0][0], WORLDS[0][5]
    kept = [lv for lv in levels if lv[0] in DEMO_LEVELS]
    out[DEMO_TEXT] = {lang: head.format(what=f'the name of {name} and of its levels in the demo edition') + (
        f'<group><key world name>{local(WORLD_NAMES, name, lang)}\n' + ''.join(
            f'<group><key {i + 1}>{shown}\n' for i, shown in enumerate(
                [shown_name(lv, lang) for lv in kept] + [local(MAP_WORDS, DEMO_END[1], lang)])))
        for lang in LANGUAGES}
    return out


def files():
    f = {}
    f['scenes/World Select.json'] = json.dumps(scene(), indent=1, ensure_ascii=False) + '\n'
    for path, doc in templates().items():
        f[path + '.json'] = json.dumps({'objects': [doc]}, indent=1, ensure_ascii=False) + '\n'
    for path, doc in clips():
        f[path + '.json'] = json.dumps(doc, indent=2) + '\n'
    for name, bodies in texts().items():
        for lang, body in bodies.items():
            f[f'text/{lang}/{name}.txt'] = body
    road = {'textures': {'_MainTex': {'path': 'sprites/worldmap/road.png', 'wrap': 'Repeat'}}}
    boss = {'textures': {'_MainTex': {'path': 'sprites/worldmap/boss_road.png', 'wrap': 'Repeat'}}}
    f['materials/map_road.json'] = json.dumps(road, indent=2) + '\n'
    f['materials/map_boss_road.json'] = json.dumps(boss, indent=2) + '\n'
    # Last, so that the full game's files keep their ids.
    f['scenes/Demo World.json'] = json.dumps(scene(demo=True), indent=1, ensure_ascii=False) + '\n'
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
    if check and stale:
        print('out of date (run scripts/make_world_select.py): ' + ', '.join(stale))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
