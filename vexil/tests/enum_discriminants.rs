use std::collections::HashSet;
use std::str::FromStr;

use vexil::{EnumCount, EnumDiscriminants, EnumIter, EnumString, IntoEnumIterator, ParseError};

// Constants the generated code must not mistake for its own bindings.
#[allow(non_upper_case_globals, dead_code)]
const val: () = ();

#[derive(Debug)]
struct NonDefault;

#[derive(EnumDiscriminants)]
#[allow(dead_code)]
enum Shape {
    Unit,
    Tuple(NonDefault, u8),
    Named {
        a: NonDefault,
    },
    // Disabling is for the other derives: the companion keeps the variant.
    #[vexil(disabled)]
    Disabled,
}

#[test]
fn both_conversions_map_each_variant() {
    let cases = [
        (Shape::Unit, ShapeDiscriminants::Unit),
        (Shape::Tuple(NonDefault, 1), ShapeDiscriminants::Tuple),
        (Shape::Named { a: NonDefault }, ShapeDiscriminants::Named),
        (Shape::Disabled, ShapeDiscriminants::Disabled),
    ];
    for (value, expected) in cases {
        assert_eq!(ShapeDiscriminants::from(&value), expected);
        assert_eq!(ShapeDiscriminants::from(value), expected);
    }
}

#[test]
fn companion_is_copy_debug_and_comparable() {
    let kind: ShapeDiscriminants = (&Shape::Tuple(NonDefault, 0)).into();
    let copy = kind;
    assert_eq!(kind, copy);
    assert_ne!(kind, ShapeDiscriminants::Unit);
    assert_eq!(format!("{kind:?}"), "Tuple");
}

// The companion derives further vexil derives through the pass-through,
// which also reaches its variants.
#[derive(EnumDiscriminants)]
#[vexil_discriminants(derive(EnumString, EnumCount, EnumIter, Hash), name(Kind))]
#[vexil_discriminants(vexil(serialize_all = "snake_case"))]
#[allow(dead_code)]
enum Message {
    #[vexil_discriminants(vexil(serialize = "hi"))]
    Hello(String),
    /// Passed to the companion's variant.
    #[vexil(serialize = "not for the companion")]
    GoodBye { code: u8 },
    #[vexil_discriminants(vexil(disabled))]
    Internal,
}

#[test]
fn companion_with_its_own_derives() {
    let cases = [
        ("hi", Ok(Kind::Hello)),
        ("good_bye", Ok(Kind::GoodBye)),
        ("hello", Err(ParseError::VariantNotFound)),
        ("not for the companion", Err(ParseError::VariantNotFound)),
        ("internal", Err(ParseError::VariantNotFound)),
    ];
    for (text, expected) in cases {
        assert_eq!(Kind::from_str(text), expected, "{text:?}");
    }
    assert_eq!(Kind::COUNT, 2);
    assert_eq!(
        Kind::iter().collect::<Vec<_>>(),
        [Kind::Hello, Kind::GoodBye]
    );
    let seen: HashSet<Kind> = [Message::Hello("x".into()), Message::Internal]
        .iter()
        .map(Kind::from)
        .collect();
    assert_eq!(seen, HashSet::from([Kind::Hello, Kind::Internal]));
}

mod private {
    use vexil::EnumDiscriminants;

    #[derive(EnumDiscriminants)]
    #[vexil_discriminants(vis(pub))]
    #[allow(dead_code)]
    enum Hidden {
        A(u8),
        B,
    }

    pub fn kind_of_a() -> HiddenDiscriminants {
        Hidden::A(1).into()
    }
}

#[test]
fn vis_makes_the_companion_public() {
    assert_eq!(private::kind_of_a(), private::HiddenDiscriminants::A);
    assert_ne!(private::kind_of_a(), private::HiddenDiscriminants::B);
}

const BASE: u8 = 10;

#[derive(EnumDiscriminants)]
#[repr(C)]
#[repr(u8)]
#[allow(dead_code)]
enum Op {
    Nop = 1,
    Jump(u16) = 4,
    Load { at: u32 } = BASE,
    Halt,
}

#[test]
fn repr_and_discriminants_are_copied() {
    assert_eq!(std::mem::size_of::<OpDiscriminants>(), 1);
    let values = [
        (OpDiscriminants::Nop, 1),
        (OpDiscriminants::Jump, 4),
        (OpDiscriminants::Load, 10),
        (OpDiscriminants::Halt, 11),
    ];
    for (kind, value) in values {
        assert_eq!(kind as u8, value, "{kind:?}");
    }
    assert_eq!(
        OpDiscriminants::from(&Op::Load { at: 3 }),
        OpDiscriminants::Load
    );
}

#[derive(EnumDiscriminants)]
#[allow(dead_code)]
enum Borrowed<'a, 'b, T: ?Sized, const N: usize>
where
    T: core::fmt::Debug + 'a,
{
    Ref(&'a T),
    Pair(&'b str, [u8; N]),
    Nothing,
}

#[test]
fn generic_enums_convert() {
    let text = String::from("x");
    let value: Borrowed<'_, '_, str, 2> = Borrowed::Ref(&text);
    assert_eq!(
        BorrowedDiscriminants::from(&value),
        BorrowedDiscriminants::Ref
    );
    let pair: Borrowed<'_, '_, [u8], 1> = Borrowed::Pair("y", [0]);
    assert_eq!(
        BorrowedDiscriminants::from(pair),
        BorrowedDiscriminants::Pair
    );
}

#[derive(EnumDiscriminants)]
enum Never {}

fn never_by_value(never: Never) -> NeverDiscriminants {
    never.into()
}

fn never_by_ref(never: &Never) -> NeverDiscriminants {
    never.into()
}

#[test]
fn empty_enum_has_both_conversions() {
    let by_value: fn(Never) -> NeverDiscriminants = never_by_value;
    let by_ref: fn(&Never) -> NeverDiscriminants = never_by_ref;
    let _ = (by_value, by_ref);
}

// A raw name: the companion is `typeDiscriminants`.
#[derive(EnumDiscriminants)]
#[vexil_discriminants(allow(non_camel_case_types))]
#[allow(non_camel_case_types, dead_code)]
enum r#type {
    Int,
    Float(f32),
}

#[test]
fn raw_enum_name_gets_a_plain_companion_name() {
    assert_eq!(
        typeDiscriminants::from(r#type::Float(1.0)),
        typeDiscriminants::Float
    );
}
