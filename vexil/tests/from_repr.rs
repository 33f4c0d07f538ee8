use vexil::FromRepr;

#[derive(FromRepr, Debug, PartialEq)]
enum Color {
    Red,
    Green { range: usize },
    Blue(usize),
    Yellow,
}

#[derive(FromRepr, Debug, PartialEq)]
#[repr(u8)]
enum Vehicle {
    Car = 1,
    Truck = 3,
}

const FIVE: i32 = 5;

#[derive(FromRepr, Debug, PartialEq, Clone, Copy)]
#[repr(i32)]
enum Number {
    MinusOne = -1,
    Zero,
    One,
    Ten = FIVE * 2,
    Eleven,
}

// No `Default` for the field type: a disabled variant is never built.
#[derive(Debug, PartialEq)]
struct NoDefault;

#[derive(FromRepr, Debug, PartialEq)]
#[allow(dead_code)]
enum Light {
    Red,
    #[vexil(disabled)]
    Amber(NoDefault),
    Green,
    #[vexil(disabled)]
    Off,
}

#[derive(FromRepr, Debug, PartialEq)]
enum Empty {}

#[derive(FromRepr, Debug, PartialEq)]
#[allow(dead_code)]
enum AllDisabled {
    #[vexil(disabled)]
    A,
    #[vexil(disabled)]
    B,
}

#[derive(FromRepr, Debug, PartialEq)]
enum Generic<T: Default> {
    Value(T),
    Nothing,
}

#[derive(FromRepr, Debug, PartialEq)]
enum Hollow {
    Tuple(),
    Struct {},
}

// A constant named like the generated match binding: a binding of the same
// name would be read as a pattern naming it.
#[allow(non_upper_case_globals, dead_code)]
mod shadowing {
    pub const v: usize = 99;
}
#[allow(unused_imports)]
use shadowing::*;

#[test]
fn implicit_discriminants_count_from_zero() {
    assert_eq!(Color::from_repr(0), Some(Color::Red));
    assert_eq!(Color::from_repr(1), Some(Color::Green { range: 0 }));
    assert_eq!(Color::from_repr(2), Some(Color::Blue(0)));
    assert_eq!(Color::from_repr(3), Some(Color::Yellow));
    assert_eq!(Color::from_repr(4), None);
    assert_eq!(Color::from_repr(usize::MAX), None);
}

#[test]
fn explicit_discriminants_and_those_that_follow_them() {
    let vehicles: Vec<_> = (0..5).map(Vehicle::from_repr).collect();
    assert_eq!(
        vehicles,
        [None, Some(Vehicle::Car), None, Some(Vehicle::Truck), None]
    );
    let numbers: Vec<_> = [-2, -1, 0, 1, 2, 9, 10, 11, 12]
        .into_iter()
        .map(Number::from_repr)
        .collect();
    assert_eq!(
        numbers,
        [
            None,
            Some(Number::MinusOne),
            Some(Number::Zero),
            Some(Number::One),
            None,
            None,
            Some(Number::Ten),
            Some(Number::Eleven),
            None
        ]
    );
    // The values match the compiler's own numbering.
    for n in [
        Number::MinusOne,
        Number::Zero,
        Number::One,
        Number::Ten,
        Number::Eleven,
    ] {
        assert_eq!(Number::from_repr(n as i32), Some(n));
    }
}

#[test]
fn disabled_variants_keep_their_place_but_are_never_returned() {
    let lights: Vec<_> = (0..5).map(Light::from_repr).collect();
    assert_eq!(
        lights,
        [Some(Light::Red), None, Some(Light::Green), None, None]
    );
    assert_eq!(AllDisabled::from_repr(0), None);
    assert_eq!(AllDisabled::from_repr(1), None);
    assert_eq!(Empty::from_repr(0), None);
}

#[test]
fn data_variants_are_filled_with_defaults() {
    assert_eq!(
        Generic::<String>::from_repr(0),
        Some(Generic::Value(String::new()))
    );
    assert_eq!(Generic::<u8>::from_repr(1), Some(Generic::Nothing));
    assert_eq!(Hollow::from_repr(0), Some(Hollow::Tuple()));
    assert_eq!(Hollow::from_repr(1), Some(Hollow::Struct {}));
}

// The parameter takes the integer type among the hints of the `repr`
// attributes, which the compiler joins, else `usize`; the function signature
// pins it. (A data variant lets `repr(C)` and an integer type stand
// together.)
macro_rules! repr_case {
    ($name:ident, {$($attrs:tt)*}, $ty:ty) => {
        #[derive(FromRepr, Debug, PartialEq)]
        $($attrs)*
        enum $name {
            A,
            B(u8),
        }
        const _: fn($ty) -> Option<$name> = $name::from_repr;
    };
}

repr_case!(ReprU8, {#[repr(u8)]}, u8);
repr_case!(ReprU16, {#[repr(u16)]}, u16);
repr_case!(ReprU32, {#[repr(u32)]}, u32);
repr_case!(ReprU64, {#[repr(u64)]}, u64);
repr_case!(ReprUsize, {#[repr(usize)]}, usize);
repr_case!(ReprI8, {#[repr(i8)]}, i8);
repr_case!(ReprI16, {#[repr(i16)]}, i16);
repr_case!(ReprI32, {#[repr(i32)]}, i32);
repr_case!(ReprI64, {#[repr(i64)]}, i64);
repr_case!(ReprIsize, {#[repr(isize)]}, isize);
repr_case!(ReprNone, {}, usize);
repr_case!(ReprC, {#[repr(C)]}, usize);
repr_case!(ReprCU8, {#[repr(C, u8)]}, u8);
repr_case!(ReprU128, {#[repr(u128)]}, u128);
repr_case!(ReprI128, {#[repr(i128)]}, i128);
repr_case!(ReprCThenInteger, {#[repr(C)] #[repr(u16)]}, u16);
repr_case!(ReprIntegerThenC, {#[repr(u16)] #[repr(C)]}, u16);

#[test]
fn every_repr_type_numbers_alike() {
    assert_eq!(ReprU8::from_repr(1), Some(ReprU8::B(0)));
    assert_eq!(ReprI64::from_repr(0), Some(ReprI64::A));
    assert_eq!(ReprI128::from_repr(1), Some(ReprI128::B(0)));
    assert_eq!(ReprCThenInteger::from_repr(2), None);
}

// The `repr` is read from its own attribute, whatever the enum's `vexil`
// items are.
#[derive(FromRepr, Debug, PartialEq)]
#[repr(u8)]
#[vexil(serialize_all = "snake_case", crate = "vexil")]
enum ReprBesideEnumAttributes {
    A,
}
const _: fn(u8) -> Option<ReprBesideEnumAttributes> = ReprBesideEnumAttributes::from_repr;

// Without data variants `from_repr` is a `const fn`.
const TRUCK: Option<Vehicle> = Vehicle::from_repr(3);
const NOTHING: Option<Empty> = Empty::from_repr(0);
const GREEN: Option<Light> = Light::from_repr(2);

#[test]
fn usable_in_constants() {
    assert_eq!(TRUCK, Some(Vehicle::Truck));
    assert_eq!(NOTHING, None);
    assert_eq!(GREEN, Some(Light::Green));
    assert_eq!(
        ReprBesideEnumAttributes::from_repr(0),
        Some(ReprBesideEnumAttributes::A)
    );
}

// The function takes the enum's visibility.
mod visibility {
    #[derive(vexil::FromRepr, Debug, PartialEq)]
    pub enum Public {
        A,
    }
}

#[test]
fn public_enum_has_a_public_function() {
    assert_eq!(
        visibility::Public::from_repr(0),
        Some(visibility::Public::A)
    );
}

// FromRepr writes no conversion: a user's own impl stands.
impl TryFrom<u8> for Vehicle {
    type Error = ();
    fn try_from(value: u8) -> Result<Self, ()> {
        Vehicle::from_repr(value).ok_or(())
    }
}

#[test]
fn without_try_from_repr_a_users_own_impl_stands() {
    assert_eq!(Vehicle::try_from(3), Ok(Vehicle::Truck));
    assert_eq!(Vehicle::try_from(2), Err(()));
}
