// The generated predicates must not warn in a user's crate.
#![deny(warnings)]
#![allow(dead_code)]

use vexil::EnumIs;

#[derive(EnumIs)]
enum Shape {
    Unit,
    Empty(),
    One(u8),
    Several(u8, String, bool),
    Struct {
        x: i32,
        y: i32,
    },
    MyVariant2,
    #[vexil(disabled)]
    Hidden,
}

// Answers for a method that a derive must not generate: an inherent method
// of the same name would be found first, and return a bool.
trait Absent {
    fn is_hidden(&self) -> &'static str {
        "absent"
    }
}
impl Absent for Shape {}

fn predicates(shape: &Shape) -> [bool; 6] {
    [
        shape.is_unit(),
        shape.is_empty(),
        shape.is_one(),
        shape.is_several(),
        shape.is_struct(),
        shape.is_my_variant_2(),
    ]
}

#[test]
fn each_value_answers_true_for_its_own_variant_only() {
    let values = [
        Shape::Unit,
        Shape::Empty(),
        Shape::One(1),
        Shape::Several(1, "two".to_owned(), true),
        Shape::Struct { x: 1, y: 2 },
        Shape::MyVariant2,
    ];
    for (i, value) in values.iter().enumerate() {
        let expected: Vec<bool> = (0..values.len()).map(|k| k == i).collect();
        assert_eq!(predicates(value).to_vec(), expected, "value {i}");
    }
    assert_eq!(predicates(&Shape::Hidden), [false; 6]);
}

#[test]
fn disabled_variants_get_no_predicate() {
    assert_eq!(Shape::Hidden.is_hidden(), "absent");
}

// The predicates are `const`.
const UNIT_IS_UNIT: bool = Shape::Unit.is_unit();
const _: () = assert!(UNIT_IS_UNIT && !Shape::MyVariant2.is_unit());

// Enum-level settings play no part; the names still come from the variants.
#[derive(EnumIs)]
#[vexil(serialize_all = "UPPERCASE", crate = "not::a::path")]
enum Parsers {
    XMLParser,
    JsonV2,
}

#[test]
fn names_ignore_the_enum_settings() {
    assert!(Parsers::XMLParser.is_xml_parser());
    assert!(Parsers::JsonV2.is_json_v_2());
    assert!(!Parsers::JsonV2.is_xml_parser());
}

#[derive(EnumIs)]
enum Wrapper<'a, T: Clone, const N: usize = 2>
where
    T: Default,
{
    Value(T),
    Borrowed(&'a T),
    Array([T; N]),
    Nothing,
}

const NOTHING: bool = Wrapper::<'static, u8>::Nothing.is_nothing();
const _: () = assert!(NOTHING);

#[test]
fn generic_enums() {
    let text = String::from("x");
    let values: [Wrapper<'_, String, 1>; 4] = [
        Wrapper::Value(String::new()),
        Wrapper::Borrowed(&text),
        Wrapper::Array([String::new()]),
        Wrapper::Nothing,
    ];
    let answers: Vec<[bool; 4]> = values
        .iter()
        .map(|w| [w.is_value(), w.is_borrowed(), w.is_array(), w.is_nothing()])
        .collect();
    assert_eq!(
        answers,
        [
            [true, false, false, false],
            [false, true, false, false],
            [false, false, true, false],
            [false, false, false, true],
        ]
    );
}

// A single variant still has its wildcard arm, and an empty enum an empty
// impl; both must compile without warnings.
#[derive(EnumIs)]
enum Single {
    Only(u8),
}

#[derive(EnumIs)]
enum Never {}

#[test]
fn single_variant() {
    assert!(Single::Only(3).is_only());
}
