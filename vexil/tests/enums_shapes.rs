// Enum shapes the compiler accepts and the derives must serve: each
// expands to code that compiles and behaves as for an ordinary enum.
use std::marker::PhantomData;

use vexil::{EnumDiscriminants, EnumIter, EnumTable, EnumTryAs, FromRepr, IntoEnumIterator};

// An unsized parameter before a sized one.
#[derive(EnumIter, Debug, PartialEq)]
enum Q<T: ?Sized, U: Default> {
    A(PhantomData<T>),
    B(U),
}

#[test]
fn iterator_over_an_enum_with_an_unsized_parameter() {
    assert_eq!(
        Q::<str, u8>::iter().collect::<Vec<_>>(),
        [Q::A(PhantomData), Q::B(0)]
    );
}

// `Self` in a field's type names the enum, also in the iterator's impl.
#[derive(EnumIter, FromRepr, Debug, PartialEq)]
enum Tree {
    Leaf,
    Node(Option<Box<Self>>),
}

#[test]
fn self_in_a_field_type_is_the_enum() {
    assert_eq!(Tree::iter().next_back(), Some(Tree::Node(None)));
    assert_eq!(Tree::from_repr(1), Some(Tree::Node(None)));
}

#[derive(EnumTable, Debug, Clone, Copy, PartialEq)]
enum K<const N: usize> {
    A,
    B,
}

#[test]
fn table_of_an_enum_with_a_const_parameter() {
    let mut table = KTable::<u8, 3>::new(1, 2);
    table[K::B] += 1;
    assert_eq!((table[K::A], table[K::<3>::B]), (1, 3));
    assert_eq!(
        table.iter().map(|(k, v)| (k, *v)).collect::<Vec<_>>(),
        [(K::A, 1), (K::B, 3)]
    );
}

// A variant name with no ASCII letter or digit.
#[derive(EnumTable, Debug, Clone, Copy, PartialEq)]
enum J {
    日本,
    A,
}

#[test]
fn table_of_a_variant_named_without_ascii_letters() {
    let table = JTable::new(1, 2);
    assert_eq!((table[J::日本], table[J::A]), (1, 2));
    assert_eq!(format!("{table:?}"), "JTable { _日本: 1, _a: 2 }");
}

// Variant names whose snake forms coincide, or start with a digit.
#[allow(non_camel_case_types)]
#[derive(EnumTable, Debug, Clone, Copy, PartialEq)]
enum Twins {
    Ab,
    AB,
    ı7,
    ǐ7,
    usize,
}

#[test]
fn table_of_variants_whose_snake_forms_coincide() {
    let table = TwinsTable::new(1, 2, 3, 4, 5);
    assert_eq!(
        [
            table[Twins::Ab],
            table[Twins::AB],
            table[Twins::ı7],
            table[Twins::ǐ7],
            table[Twins::usize],
        ],
        [1, 2, 3, 4, 5]
    );
    assert_eq!(
        format!("{table:?}"),
        "TwinsTable { _ab: 1, _ab_1: 2, _7: 3, _7_3: 4, _usize: 5 }"
    );
}

// `C` with an integer type, on an enum with data.
#[derive(EnumDiscriminants)]
#[repr(C, u8)]
#[allow(dead_code)]
enum R {
    A(u8) = 1,
    B = 2,
}

#[test]
fn companion_of_a_c_and_integer_repr_keeps_the_integer_layout() {
    assert_eq!(RDiscriminants::from(R::A(9)) as u8, 1);
    assert_eq!(RDiscriminants::from(&R::B) as u8, 2);
    assert_eq!(std::mem::size_of::<RDiscriminants>(), 1);
}

#[derive(FromRepr, Debug, PartialEq)]
#[repr(u128)]
enum Wide {
    Small = 1,
    Huge = u128::MAX,
}

#[derive(FromRepr, Debug, PartialEq)]
#[repr(i128)]
enum WideSigned {
    Least = i128::MIN,
    Zero = 0,
}

#[test]
fn from_repr_of_128_bit_reprs() {
    assert_eq!(Wide::from_repr(u128::MAX), Some(Wide::Huge));
    assert_eq!(Wide::from_repr(1), Some(Wide::Small));
    assert_eq!(Wide::from_repr(2), None);
    assert_eq!(WideSigned::from_repr(i128::MIN), Some(WideSigned::Least));
    assert_eq!(WideSigned::from_repr(0), Some(WideSigned::Zero));
}

// Many tuple fields: each bound under a name of its own length.
#[derive(EnumTryAs)]
enum Many {
    Fields(
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
        u8,
    ),
    Other,
}

#[test]
fn accessors_of_a_variant_with_many_fields() {
    let mut many = Many::Fields(
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
        25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
        48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,
    );
    let all = many.try_as_fields_ref().unwrap();
    assert_eq!((*all.0, *all.31, *all.63), (0, 31, 63));
    *many.try_as_fields_mut().unwrap().63 = 99;
    assert_eq!(many.try_as_fields().unwrap().63, 99);
    assert!(Many::Other.try_as_fields().is_none());
}
