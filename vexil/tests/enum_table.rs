use std::cell::RefCell;
use std::panic::{catch_unwind, AssertUnwindSafe};

use vexil::EnumTable;

// Constants the generated code must not mistake for its own bindings.
#[allow(non_upper_case_globals, dead_code)]
const func: () = ();
#[allow(non_upper_case_globals, dead_code)]
const idx: () = ();

#[derive(EnumTable, Debug, Clone, Copy, PartialEq)]
enum Color {
    Red,
    Yellow,
    Green,
    Blue,
}

#[test]
fn constructors() {
    assert_eq!(ColorTable::default(), ColorTable::new(0, 0, 0, 0));
    assert_eq!(ColorTable::filled(2), ColorTable::new(2, 2, 2, 2));
    assert_eq!(ColorTable::from_closure(|_| 3), ColorTable::new(3, 3, 3, 3));

    // One call per variant, in declaration order, each value in its field.
    let calls = RefCell::new(Vec::new());
    let table = ColorTable::from_closure(|color| {
        calls.borrow_mut().push(color);
        calls.borrow().len()
    });
    assert_eq!(
        calls.into_inner(),
        [Color::Red, Color::Yellow, Color::Green, Color::Blue]
    );
    assert_eq!(table, ColorTable::new(1, 2, 3, 4));
}

#[test]
fn new_and_indexing_follow_declaration_order() {
    let mut table = ColorTable::new('r', 'y', 'g', 'b');
    let read: Vec<char> = [Color::Red, Color::Yellow, Color::Green, Color::Blue]
        .into_iter()
        .map(|color| table[color])
        .collect();
    assert_eq!(read, ['r', 'y', 'g', 'b']);

    table[Color::Green] = table[Color::Red];
    table[Color::Blue].make_ascii_uppercase();
    assert_eq!(table, ColorTable::new('r', 'y', 'r', 'B'));

    let mut t = ColorTable::from_closure(|color| match color {
        Color::Red => 0,
        _ => 3,
    });
    t[Color::Green] = t[Color::Red];
    assert_eq!(t, ColorTable::new(0, 3, 0, 3));
}

#[test]
fn transform_sees_each_variant_and_its_value() {
    assert_eq!(
        ColorTable::<i32>::default().transform(|_, val| val + 2),
        ColorTable::new(2, 2, 2, 2)
    );
    let names = ColorTable::new(1, 2, 3, 4).transform(|color, n| format!("{color:?}{n}"));
    assert_eq!(
        names,
        ColorTable::new(
            "Red1".to_string(),
            "Yellow2".to_string(),
            "Green3".to_string(),
            "Blue4".to_string()
        )
    );
}

#[test]
fn all_collects_options() {
    assert_eq!(
        ColorTable::new(Some(1), Some(2), Some(3), Some(4)).all(),
        Some(ColorTable::new(1, 2, 3, 4))
    );
    assert_eq!(ColorTable::new(Some(1), Some(2), None, Some(4)).all(), None);
}

#[test]
fn all_ok_returns_the_first_error_in_declaration_order() {
    let ok: ColorTable<Result<u8, &str>> = ColorTable::new(Ok(1), Ok(2), Ok(3), Ok(4));
    assert_eq!(ok.all_ok(), Ok(ColorTable::new(1, 2, 3, 4)));
    let failed = ColorTable::new(Ok(1), Err("yellow"), Ok(3), Err("blue"));
    assert_eq!(failed.all_ok(), Err("yellow"));
}

#[derive(EnumTable, Debug, Clone, Copy, PartialEq)]
#[allow(dead_code)]
enum Level {
    Low,
    #[vexil(disabled)]
    Secret,
    High,
    // A disabled variant may carry data: it only gets a panicking arm.
    #[vexil(disabled)]
    Payload(u32),
}

fn panic_message(f: impl FnOnce()) -> String {
    let payload = catch_unwind(AssertUnwindSafe(f)).expect_err("no panic");
    match payload.downcast::<String>() {
        Ok(text) => *text,
        Err(payload) => payload.downcast::<&str>().map(|s| s.to_string()).unwrap(),
    }
}

#[test]
fn disabled_variants_have_no_field_and_panic_when_indexed() {
    let mut table = LevelTable::new(1, 2);
    assert_eq!((table[Level::Low], table[Level::High]), (1, 2));
    assert_eq!(
        LevelTable::from_closure(|level| matches!(level, Level::High)),
        LevelTable::new(false, true)
    );

    let secret = "Can't use `Secret` with `LevelTable` - variant is disabled for Vexil features";
    let payload = "Can't use `Payload` with `LevelTable` - variant is disabled for Vexil features";
    assert_eq!(
        panic_message(|| {
            let _read = table[Level::Secret];
        }),
        secret
    );
    assert_eq!(panic_message(|| table[Level::Secret] = 3), secret);
    assert_eq!(
        panic_message(|| {
            let _read = table[Level::Payload(7)];
        }),
        payload
    );
    assert_eq!(panic_message(|| table[Level::Payload(7)] += 1), payload);
    assert_eq!(table, LevelTable::new(1, 2));
}

// The table names the enum bare, and its own type parameters cannot be
// mistaken for it.
#[derive(EnumTable, Debug, Clone, Copy, PartialEq)]
enum T {
    A,
    B,
}

#[test]
fn enum_named_like_a_type_parameter() {
    let table = TTable::from_closure(|t| t == T::B);
    assert!(!table[T::A] && table[T::B]);
    assert_eq!(table.transform(|t, b| (t, *b))[T::B], (T::B, true));
}

pub mod visible {
    use vexil::EnumTable;

    #[derive(EnumTable, Clone, Copy)]
    pub enum Side {
        Left,
        Right,
    }
}

#[test]
fn pub_enum_gives_pub_methods() {
    use visible::{Side, SideTable};
    let table = SideTable::new(1, 2).transform(|_, v| v * 10);
    assert_eq!((table[Side::Left], table[Side::Right]), (10, 20));
    assert_eq!(
        SideTable::filled(Some(1)).all().map(|t| t[Side::Right]),
        Some(1)
    );
}

// The iterators' traits, whatever the item.
fn both_ends<I: DoubleEndedIterator + ExactSizeIterator + std::iter::FusedIterator>(i: I) -> I {
    i
}

#[test]
fn iteration_yields_each_variant_with_its_value_in_declaration_order() {
    const COLORS: [Color; 4] = [Color::Red, Color::Yellow, Color::Green, Color::Blue];
    let mut table = ColorTable::new(1, 2, 3, 4);
    assert_eq!(table.len(), 4);
    let expected: Vec<(Color, &i32)> = COLORS.into_iter().zip([&1, &2, &3, &4]).collect();
    assert_eq!(table.iter().collect::<Vec<_>>(), expected);
    assert_eq!((&table).into_iter().collect::<Vec<_>>(), expected);
    assert_eq!(table.values().copied().collect::<Vec<_>>(), [1, 2, 3, 4]);

    for (color, value) in &mut table {
        if color != Color::Green {
            *value *= 10;
        }
    }
    for value in table.values_mut() {
        *value += 1;
    }
    for (color, value) in table.iter_mut() {
        if color == Color::Red {
            *value = 0;
        }
    }
    assert_eq!(table, ColorTable::new(0, 21, 4, 41));

    // By value, without needing `Clone`: the values move out.
    let owned = ColorTable::from_closure(|color| format!("{color:?}"));
    let moved: Vec<(Color, String)> = owned.into_iter().collect();
    assert_eq!(moved[3], (Color::Blue, "Blue".to_owned()));
}

#[test]
fn table_iterators_are_double_ended_and_exact_size() {
    let mut table = ColorTable::new('r', 'y', 'g', 'b');
    let mut iter = both_ends(table.iter());
    assert_eq!(iter.len(), 4);
    assert_eq!(iter.next_back(), Some((Color::Blue, &'b')));
    assert_eq!(iter.next(), Some((Color::Red, &'r')));
    assert_eq!(iter.len(), 2);
    drop(iter);
    assert_eq!(both_ends(table.values()).rev().collect::<String>(), "bgyr");
    assert_eq!(both_ends(table.values_mut()).len(), 4);
    assert_eq!(
        both_ends(table.iter_mut()).rev().nth(3).map(|(c, _)| c),
        Some(Color::Red)
    );
    let mut owned = both_ends(table.into_iter());
    assert_eq!(owned.nth_back(1), Some((Color::Green, 'g')));
    assert_eq!(owned.size_hint(), (2, Some(2)));
    assert_eq!(owned.next(), Some((Color::Red, 'r')));
    assert_eq!(owned.next(), Some((Color::Yellow, 'y')));
    assert_eq!((owned.next(), owned.next_back()), (None, None));

    // Disabled variants have no value, so they are not visited.
    let level = LevelTable::new(1, 2);
    assert_eq!(level.len(), 2);
    assert_eq!(
        level.into_iter().collect::<Vec<_>>(),
        [(Level::Low, 1), (Level::High, 2)]
    );
}
